/*
 * Runs a play-through as a chain of new processes over one scratch folder. Each process reports by
 * its exit status and hands its memory on in a file, and the loop goes on while that status is
 * LaunchAgain, or Killed when a mark in the folder announced it.
 */
#include "playtest/Launches.h"

#include "base/Files.h"
#include "base/Log.h"
#include "playtest/Process.h"

namespace wl::playtest {
namespace {

constexpr int LaunchAgain = 75;
constexpr const char* MemoryFile = "play-through.json";
constexpr const char* KillFile = "kill-expected";

void SaveMemory(Session& session)
{
    WriteFileAtomic(session.Options()._DataFolder / MemoryFile, session.Memory().Dump());
}

int PlayOne(const SessionOptions& options, const std::function<Launch(Session&)>& play)
{
    Session session(options, Json::Parse(TryReadFile(options._DataFolder / MemoryFile).value_or("{}")));
    try {
        if (play(session) == Launch::Last)
            return EXIT_SUCCESS;
    } catch (const Error&) {
        if (session.IsLaunched() && !options._Shots.empty())
            session.Shot("failure");
        throw;
    }
    SaveMemory(session);
    return LaunchAgain;
}

} // namespace

bool PlayLaunches(SessionOptions options, const std::function<Launch(Session&)>& play)
{
    const ScratchFolder folder;
    options._DataFolder = folder.Path();
    for (;;) {
        const int outcome = RunInNewProcess([&] { return PlayOne(options, play); });
        // Removed after every launch, killed or not, so that one mark excuses no later kill.
        const bool killExpected = std::filesystem::remove(folder.Path() / KillFile);
        if (outcome != LaunchAgain && !(outcome == Killed && killExpected))
            return outcome == EXIT_SUCCESS;
    }
}

void ExpectKill(Session& session)
{
    // Memory goes first: once the mark exists, the next launch has something to read.
    SaveMemory(session);
    WriteFileAtomic(session.Options()._DataFolder / KillFile, "");
}

} // namespace wl::playtest
