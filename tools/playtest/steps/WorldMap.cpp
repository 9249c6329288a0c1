/// The steps and values of the star map and of star making.
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "playtest/Tour.h"
#include "scenes/stage/worldmap/SpaceMgr.h"

namespace wl::playtest {
namespace {

/// `circle RADIUS TURNS 2s`: moves the pointer round the middle of the screen, so many turns a second.
const Step circle("circle", [](Session& session, Words& words) {
    const auto radius = static_cast<float>(words.Number());
    const double degreesPerSecond = words.Number() * Degrees(2 * Pi);
    const double start = Time::UnscaledElapsed(), seconds = words.Duration();
    for (double elapsed = 0; elapsed < seconds; elapsed = Time::UnscaledElapsed() - start) {
        Input::FeedMove(Rotated({0, radius}, static_cast<float>(-degreesPerSecond * elapsed)));
        session.Frame();
    }
});

/// `pinch FROM TO`: two fingers go from one distance to another. Then the first lifts, and `move` and `release` go on
/// with the other.
const Step pinch("pinch", [](Session& session, Words& words) {
    constexpr int Frames = 10, Lifting = 1;
    const auto from = static_cast<float>(words.Number()), to = static_cast<float>(words.Number());
    Input::FeedPress({-from / 2, 0}, Lifting);
    Input::FeedPress({from / 2, 0});
    for (int frame = 1; frame <= Frames; ++frame) {
        session.Frame();
        const float reach = Lerp(from, to, float(frame) / Frames) / 2;
        Input::FeedMove({-reach, 0}, Lifting);
        Input::FeedMove({reach, 0});
    }
    Input::FeedRelease({-to / 2, 0}, Lifting);
    session.Frame();
});

const Value zoom("zoom", [](Session&, Words&) { return SpaceMgr::Instance().GetZoom(); });

} // namespace
} // namespace wl::playtest
