/*
 * Keeps the frame clocks as static state, with one scale held for the whole frame.
 */
#include "engine/time/Time.h"

#include "base/Clock.h"

namespace wl {

const Clock& Time::WallClock()
{
    static const SystemClock system;
    return _Clock ? *_Clock : system;
}

void Time::Reset(const Clock* clock)
{
    _Clock = clock;
    _Scale = _FrameScale = 1;
    _Unscaled = 0;
    _Elapsed = _UnscaledElapsed = 0;
    _Frame = 0;
}

void Time::BeginFrame(float seconds, bool paused)
{
    _Unscaled = seconds;
    _FrameScale = paused ? 1 : _Scale;
    // `Delta` multiplies the two values just set, so this comes after them.
    _Elapsed += Delta();
    _UnscaledElapsed += seconds;
    ++_Frame;
}

} // namespace wl
