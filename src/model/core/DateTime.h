#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace wl {

/// A reading of some wall clock, to the millisecond; it does not say of which time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Reads exactly "yyyy-MM-ddTHH:mm:ss".
std::optional<DateTime> ParseDateTime(std::string_view text);
/// Reads exactly "yyyy-MM-ddTHH:mm:ss.fffZ", and drops the milliseconds.
std::optional<DateTime> ParseInstant(std::string_view text);
/// Reads "H:mm:ss" as the time since midnight, up to and including "24:00:00".
std::optional<std::chrono::seconds> ParseTimeOfDay(std::string_view text);

/// Sunday is 0.
int DayOfWeek(DateTime time);
std::chrono::milliseconds TimeOfDay(DateTime time);

} // namespace wl
