/// whiskerline-server: the backend alone, for several players who join it with `whiskerline --server URL`.
#include "backend/Backend.h"
#include "base/Folders.h"
#include "base/Log.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

/// Blocked before the server's thread starts, so that only `sigwait` sees them.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads started later inherit this mask, so neither signal can end the process through one
    // of them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The loopback address keeps the server to this machine unless --listen says otherwise.
        wl::backend::Listening listening{._Address = "127.0.0.1:8750"};
        std::string dataFolder = (wl::DefaultDataFolder() / "server").string();

        CLI::App options("The game, chat and file server of Whiskerline.", "whiskerline-server");
        options.add_option("--listen", listening._Address, "Where to listen; 0.0.0.0:PORT lets other machines in")
            ->type_name("ADDRESS:PORT")
            ->capture_default_str();
        options.add_option("--data-dir", dataFolder, "Where the accounts are kept")
            ->type_name("DIR")
            ->capture_default_str();
        CLI::Option* certificate =
            options.add_option("--certificate", listening._Tls._Certificate, "Speak TLS with this certificate chain")
                ->type_name("PEM")
                ->check(CLI::ExistingFile);
        options.add_option("--key", listening._Tls._Key, "The certificate's private key")
            ->type_name("PEM")
            ->check(CLI::ExistingFile)
            ->needs(certificate);
        // Together with the key's own need this makes the two options a pair: either one alone is
        // an error. It stands after --key because it looks that option up by name.
        certificate->needs("--key");
        options.set_version_flag("--version", WHISKERLINE_VERSION);
        // Returns from main for --help, --version and bad options, before anything is started.
        CLI11_PARSE(options, argc, argv);

        const sigset_t stopSignals = BlockStopSignals();
        const wl::SystemClock clock;
        // The clock is declared earlier, so it outlives the backend that uses it.
        const wl::backend::Backend backend(clock, dataFolder, wl::ShareFolder() / "served", listening);
        wl::Log::Info("Listening at {}; Ctrl+C stops the server", backend.Url());
        int received = 0;
        // The main thread sleeps here until either signal comes. Which one it was does not matter:
        // returning destroys the backend and ends with success.
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        wl::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
