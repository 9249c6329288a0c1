/*
 * Reads the system's wall clock and time zone for SystemClock.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace wl {

double SystemClock::Now() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffset(double instant) const
{
    // Drops the fraction; an offset is looked up by whole second.
    const auto seconds = static_cast<std::time_t>(instant);
    // Filled by localtime_r, so threads share no buffer.
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace wl
