/// whiskerline: the game in a window, with a backend of its own unless it is told to join one.
#include "app/Game.h"
#include "backend/Backend.h"
#include "base/Clock.h"
#include "base/Folders.h"
#include "base/Log.h"
#include "engine/Window.h"
#include "engine/net/Network.h"
#include "model/online/CSVMgr.h"
#include "sdk/local/SdkOverlay.h"

#include <CLI/CLI.hpp>

#include <random>
#include <unistd.h>

namespace {

constexpr const char* Title = "Whiskerline";

// Takes the first variable that is set and not empty, in the order of precedence that POSIX gives
// them. With LC_ALL="" and LANG="de_DE.UTF-8" the answer is "de_DE.UTF-8". "C" stands for no
// choice at all.
std::string SystemLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "C";
}

// The order of the locals matters, for they end in reverse: the game goes first, then the window,
// then the server it talked to, and last the clock whose address both game and server were given.
void Play(const std::filesystem::path& dataFolder, const std::string& serverUrl)
{
    const wl::SystemClock clock;
    std::optional<wl::backend::Backend> ownServer;
    // The server shares the game's data folder. They do not shut each other out, because one locks
    // "backend.lock" and the other "game.lock".
    if (serverUrl.empty())
        ownServer.emplace(clock, dataFolder, wl::ShareFolder() / "served");

    wl::Window window(Title);
    wl::Game game({._Clock = &clock,
                   ._Seed = std::random_device()(),
                   ._Device = {dataFolder, wl::ShareFolder() / "builtin", SystemLocale()},
                   ._ServerUrl = ownServer ? ownServer->Url() : serverUrl});
    window.Run(game.GetEngine(), [&] { game.RequestQuit(); });
}

/// Then there is no terminal in which the log would be read.
bool WasStartedFromADesktop()
{
    // Both halves are needed: without a display no window could open. Sending stderr to a file
    // from a terminal in a desktop session also counts as a desktop start.
    return !isatty(STDERR_FILENO) && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

/// In a window of the game's own, since a desktop may have no message box. It needs nothing of the data folder.
void ShowFailure(const std::string& message)
{
    wl::Window window(Title);
    wl::Engine engine;
    // Must come before the content is mounted and the language is set, since both ask Application
    // for what is described here. The data folder is left empty.
    wl::Application::Describe({{}, wl::ShareFolder() / "builtin", SystemLocale()});
    wl::Game::MountContent(engine);
    wl::CSVMgr::SetLanguage(wl::Application::SystemLanguage());
    wl::CSVMgr::LoadSystemMsg();
    // The button, the back key and the closing of the window all share this action. It refers to
    // the local engine, so it must not be kept beyond this function.
    const wl::Action quit = [&] { engine.Quit(); };
    engine.Persistent().AddChild().Add<wl::SdkOverlay>().Show({._Title = "Guidance",
                                                               ._Body = "CannotStart",
                                                               ._BodyArguments = {message},
                                                               ._Choices = {{"Close", quit}},
                                                               ._OnBack = quit});
    window.Run(engine, quit);
}

} // namespace

int main(int argc, char** argv)
{
    // Even the default data folder is worked out inside the try, so that a failure there is logged
    // and shown like one during play.
    try {
        std::string dataFolder = wl::DefaultDataFolder().string();
        std::string serverUrl;
        std::string trusted;

        CLI::App options("An idle role-playing game about cats that fish. Escape is the back key.", "whiskerline");
        options.add_option("--data-dir", dataFolder, "Where settings, downloads and the saved game are kept")
            ->type_name("DIR")
            ->capture_default_str();
        options.add_option("--server", serverUrl, "Join a whiskerline-server, as in https://HOST:8750")
            ->type_name("URL");
        options.add_option("--trust-certificate", trusted, "Trust the certificate that a server has signed itself")
            ->type_name("PEM")
            ->check(CLI::ExistingFile);
        options.set_version_flag("--version", WHISKERLINE_VERSION);
        // The macro returns from main by itself, for bad options as well as for --help and
        // --version, so nothing below runs then.
        CLI11_PARSE(options, argc, argv);

        // Done before Play, so that the very first connection already knows the certificate.
        if (!trusted.empty())
            wl::Network::TrustCertificates(trusted);

        // A relative --data-dir is resolved once, against the folder the program was started in.
        Play(std::filesystem::absolute(dataFolder), serverUrl);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        wl::Log::Error("{}", error.what());
        if (WasStartedFromADesktop())
            wl::Guarded([&] { ShowFailure(error.what()); });
        return EXIT_FAILURE;
    }
}
