/// Local days, and the weeks and months that they fall in, each as a number that only grows.
#pragma once

#include <string>

namespace wl {
class Clock;
}

namespace wl::backend {

inline constexpr double SecondsPerDay = 86400;

/// Days since 1970 in the clock's zone.
int Today(const Clock& clock);
/// A week begins on Monday.
int WeekOf(int day);
int MonthOf(int day);

/// The time as the wire has it: "2027-01-04T09:00:00.000Z".
std::string ServerTime(const Clock& clock);

} // namespace wl::backend
