/// Two ways to keep cheap what is on the screen for hours.
#pragma once

#include "engine/time/Time.h"

#include <optional>
#include <utility>

namespace wl {

/// Paces a look at something that announces no changes, such as a badge: often enough to seem immediate.
class Pulse {
public:
    /// True at the first call, and then ten times a second.
    bool IsDue()
    {
        if (Time::UnscaledElapsed() < _Next)
            return false;
        _Next = Time::UnscaledElapsed() + Interval;
        return true;
    }

private:
    static constexpr double Interval = 0.1;

    double _Next = 0;
};

/// The value that a label was last made from, so that its text is formatted only for a new one.
template <class T>
class Drawn {
public:
    bool ChangesTo(const T& value) { return std::exchange(_Value, value) != value; }
    void Forget() { _Value.reset(); }

private:
    std::optional<T> _Value;
};

} // namespace wl
