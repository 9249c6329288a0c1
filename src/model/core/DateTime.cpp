/*
 * Turns fixed-width date and time texts into chrono values, and splits a wall-clock reading into
 * weekday and time of day. The parsers share `ReadFields`, which checks the shape and collects the
 * numbers; the callers then check the ranges. Text of the wrong shape or range gives an empty
 * result.
 */
#include "model/core/DateTime.h"

#include <array>

namespace wl {

namespace {

using namespace std::chrono;

/// The three numbers of a text shaped like `pattern`, in which 0 stands for a digit and anything else for itself.
std::optional<std::array<int, 3>> ReadFields(std::string_view text, std::string_view pattern)
{
    if (text.size() != pattern.size())
        return std::nullopt;
    std::array<int, 3> fields{};
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A digit extends the current number and a matching separator moves on to the next. With
        // ".000Z" the leading dot already moves on, so the milliseconds land in `fields[1]`.
        if (pattern[i] == '0' && text[i] >= '0' && text[i] <= '9')
            fields[field] = fields[field] * 10 + (text[i] - '0');
        else if (pattern[i] == text[i])
            ++field;
        else
            return std::nullopt;
    }
    return fields;
}

} // namespace

std::optional<DateTime> ParseDateTime(std::string_view text)
{
    constexpr std::string_view datePattern = "0000-00-00";
    if (text.size() != std::string_view("yyyy-MM-ddTHH:mm:ss").size() || text[datePattern.size()] != 'T')
        return std::nullopt;
    const auto fields = ReadFields(text.substr(0, datePattern.size()), datePattern);
    const auto time = ParseTimeOfDay(text.substr(datePattern.size() + 1));
    // `ParseTimeOfDay` accepts "24:00:00", which as part of a date would mean the next day, so it
    // is refused here.
    if (!fields || !time || *time == 24h)
        return std::nullopt;
    const year_month_day date = year((*fields)[0]) / (*fields)[1] / (*fields)[2];
    // The shape check lets "2023-02-30" through; this refuses it.
    if (!date.ok())
        return std::nullopt;
    return local_days(date) + *time;
}

std::optional<DateTime> ParseInstant(std::string_view text)
{
    // Without a dot the remainder is empty and fails the pattern.
    const std::string_view whole = text.substr(0, text.find('.'));
    return ReadFields(text.substr(whole.size()), ".000Z") ? ParseDateTime(whole) : std::nullopt;
}

std::optional<seconds> ParseTimeOfDay(std::string_view text)
{
    // A colon at index 1 means a one-digit hour: "9:05:30" gives 9, 5 and 30, which is 32730
    // seconds.
    const auto fields = ReadFields(text, text.find(':') == 1 ? "0:00:00" : "00:00:00");
    if (!fields)
        return std::nullopt;
    const minutes minute((*fields)[1]);
    const seconds second((*fields)[2]);
    const seconds time = hours((*fields)[0]) + minute + second;
    if (minute >= 1h || second >= 1min || time > 24h)
        return std::nullopt;
    return time;
}

int DayOfWeek(DateTime time)
{
    return static_cast<int>(weekday(floor<days>(time)).c_encoding());
}

milliseconds TimeOfDay(DateTime time)
{
    // `floor` rounds down before 1970 too, so the result is never negative.
    return time - floor<days>(time);
}

} // namespace wl
