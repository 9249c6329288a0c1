// The time limit of a boss fight or of a side mode's run. It reads the game clock, so time spent away counts.
#pragma once

namespace wl {

class RunClock {
public:
    void Start(double limit);
    /// Moves the deadline, and holds the share that is left for as long.
    void TimeStop(double seconds);
    /// Reads the clock; once a frame.
    void Tick();

    /// From 1 down to 0, as of the last tick.
    double GetShare() const { return _Share; }
    bool IsOut() const { return _Share <= 0; }
    bool IsLow() const { return _Share < LowShare; }
    /// It counts on through a time stop.
    double GetSecondsLeft() const;

private:
    static constexpr double LowShare = 0.3;

    double _Limit = 0;
    double _Time = 0; ///< The deadline.
    double _Stop = 0; ///< The end of the time stop.
    double _Share = 1;
};

} // namespace wl
