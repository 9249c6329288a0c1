/*
 * Plays the same account twice through Record, once undrawn and once drawn, and compares what the
 * network fault hook heard. The hook writes each request as one line to a file in a scratch
 * folder, and Record reads that file back only after PlayLaunches has returned. Ports and long ids
 * differ from run to run, so they are taken out before a line is written, which lets
 * CompareTraffic compare plain strings.
 */
#include "playtest/Traffic.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/net/Network.h"
#include "playtest/Launches.h"
#include "playtest/Process.h"
#include "playtest/Tour.h"

#include <fmt/core.h>

#include <fstream>
#include <regex>

namespace wl::playtest {
namespace {

constexpr double PlayedSeconds = 10 * 60;

/// A local server listens on a port of its own each run.
std::string_view PathOf(std::string_view url)
{
    // The search for the path starts past the "//", so "//host:81/save?a=1" gives "/save?a=1".
    // With no slash after the host, the clamp to the size gives an empty path where substr would
    // otherwise throw.
    const std::size_t host = url.find("//");
    return url.substr(std::min(url.find('/', host == std::string_view::npos ? 0 : host + 2), url.size()));
}

/// Each run has a device and sign-ins of its own, whose ids and tokens are long runs of hex digits.
std::string WithoutIds(std::string text)
{
    // Only lower-case runs of 32 digits or more are replaced; a shorter id stays in the line and
    // counts as a difference.
    static const std::regex id("[0-9a-f]{32,}");
    return std::regex_replace(text, id, "#");
}

/// Each request as a line: its path, then its body.
std::vector<std::string> Record(const SessionOptions& options, bool drawn, const std::filesystem::path& file)
{
    const auto play = [&](Session& session) {
        std::ofstream lines(file);
        // Set before the account is prepared, so that requests sent from there on are recorded
        // too.
        Network::SetFaultHook([&](std::string_view url, std::string_view body) {
            lines << PathOf(url) << ' ' << WithoutIds(std::string(body)) << '\n';
            return NetFault{};
        });
        PrepareAccount(session, "late");
        session.SetDrawn(drawn);
        session.Launch();
        session.PlayToStage();
        session.Run(PlayedSeconds);
        // The hook refers to the local stream, so it has to go before the stream does.
        Network::SetFaultHook({});
        return Launch::Last;
    };
    if (!PlayLaunches(options, play))
        throw Error("The game could not be played {}", drawn ? "drawn" : "undrawn");
    std::vector<std::string> requests;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        requests.push_back(line);
    return requests;
}

} // namespace

bool CompareTraffic(const SessionOptions& options)
{
    const ScratchFolder folder;
    const std::vector<std::string> undrawn = Record(options, false, folder.Path() / "undrawn");
    const std::vector<std::string> drawn = Record(options, true, folder.Path() / "drawn");
    // When one run is the beginning of the other, only the shorter one is at its end here, so both
    // ends are tested.
    const auto [first, second] = std::ranges::mismatch(undrawn, drawn);
    if (first == undrawn.end() && second == drawn.end()) {
        fmt::print("The server heard the same {} requests drawn and undrawn\n", drawn.size());
        return true;
    }
    fmt::print("Request {} differs.\nUndrawn: {}\nDrawn: {}\n", first - undrawn.begin(),
               first != undrawn.end() ? *first : "nothing", second != drawn.end() ? *second : "nothing");
    return false;
}

} // namespace wl::playtest
