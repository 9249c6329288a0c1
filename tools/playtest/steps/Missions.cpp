/// The steps and values of the mini-games.
#include "engine/time/Time.h"
#include "playtest/MiniGames.h"
#include "playtest/Tour.h"

namespace wl::playtest {
namespace {

// The limit on each wait for a mission to start, not on the whole step.
constexpr double LongestPause = 10;

const Step minigame("minigame", [](Session& session, Words& words) {
    const auto play = words.Enum<MissionPlay>();
    // Without a count one mission is played; with 3, the step waits for and plays three in turn.
    for (int left = words.AtEnd() ? 1 : words.Int(); left > 0; --left) {
        if (!session.RunUntil(IsMissionRunning, LongestPause))
            throw Error("No mission starts");
        PlayMission(session, play);
    }
});

const Value playing("playing", [](Session&, Words&) { return IsMissionRunning(); });
// In percent, so a scale of 1.5 reads 150. Rounding keeps a product just under a whole number from
// reading one too low.
const Value speed("speed", [](Session&, Words&) { return static_cast<int>(std::lround(Time::Scale() * 100)); });

} // namespace
} // namespace wl::playtest
