/*
 * Turns the clock's seconds into local day numbers, and those into week and month numbers that
 * callers compare to see whether a period has passed. ServerTime stands apart: it formats the same
 * clock in UTC, without the zone's offset.
 */
#include "backend/game/Calendar.h"

#include "base/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

namespace wl::backend {

namespace chrono = std::chrono;

namespace {

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerYear = 12;
/// Day 0 was a Thursday.
constexpr int DaysAfterMonday = 3;

} // namespace

int Today(const Clock& clock)
{
    const double now = clock.Now();
    // The offset is added before dividing, so the day changes at local midnight: at 54000 seconds
    // with an offset of 32400, the sum is 86400 and it is day 1.
    return static_cast<int>(std::floor((now + clock.UtcOffset(now)) / SecondsPerDay));
}

int WeekOf(int day)
{
    // Sunday, day 3, gives 6 / 7 = 0, and Monday, day 4, gives 7 / 7 = 1.
    return (day + DaysAfterMonday) / DaysPerWeek;
}

int MonthOf(int day)
{
    const chrono::year_month_day date{chrono::sys_days(chrono::days(day))};
    // December 2026 is 24324 and January 2027 is 24325, so the order holds across a new year.
    return static_cast<int>(date.year()) * MonthsPerYear + static_cast<int>(static_cast<unsigned>(date.month()));
}

std::string ServerTime(const Clock& clock)
{
    // Rounding comes before the split into fields, so that 08:59:59.9996 carries over to
    // 09:00:00.000.
    const chrono::sys_time<chrono::milliseconds> now(
        chrono::round<chrono::milliseconds>(chrono::duration<double>(clock.Now())));
    const chrono::sys_days day = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss time{now - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

} // namespace wl::backend
