/*
 * Keeps a deadline on the game clock and the share of time left before it. Start must come before
 * Tick, which divides by the limit.
 */
#include "model/stage/RunClock.h"

#include "model/core/SystemMgr.h"

namespace wl {

void RunClock::Start(double limit)
{
    _Limit = limit;
    _Time = SystemMgr::GetTimestamp() + limit;
    _Share = 1;
}

void RunClock::TimeStop(double seconds)
{
    _Time += seconds;
    _Stop = SystemMgr::GetTimestamp() + seconds;
}

void RunClock::Tick()
{
    // The share is frozen during a stop, and because the deadline moved as far, it resumes
    // unchanged: 30 of 60 seconds left before a 5-second stop are 30 after it.
    if (_Stop < SystemMgr::GetTimestamp())
        _Share = Clamp01(static_cast<float>(GetSecondsLeft() / _Limit));
}

double RunClock::GetSecondsLeft() const
{
    return _Time - SystemMgr::GetTimestamp();
}

} // namespace wl
