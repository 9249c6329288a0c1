/// Wall time with its zone, handed to the game and to the backend so that a test can drive both.
#pragma once

#include <atomic>

namespace wl {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970 UTC, with a fraction.
    virtual double Now() const = 0;
    /// Seconds that local time is ahead of UTC at that instant.
    virtual int UtcOffset(double instant) const = 0;
};

class SystemClock : public Clock {
public:
    double Now() const override;
    int UtcOffset(double instant) const override;
};

/// Moves only when told. Any thread may read it.
class VirtualClock : public Clock {
public:
    /// Monday 4 January 2027, 09:00 UTC.
    static constexpr double DefaultStart = 1799053200;

    explicit VirtualClock(double now = DefaultStart, int utcOffset = 0) : _Now(now), _UtcOffset(utcOffset) {}

    double Now() const override { return _Now; }
    int UtcOffset(double) const override { return _UtcOffset; }

    void Set(double now) { _Now = now; }
    void Advance(double seconds) { _Now = _Now + seconds; }
    void SetUtcOffset(int seconds) { _UtcOffset = seconds; }

private:
    std::atomic<double> _Now;
    std::atomic<int> _UtcOffset;
};

} // namespace wl
