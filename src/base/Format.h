#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace wl {

/// One argument of a composite format: a whole number, a float, a double or a text. It owns its text, so it can be
/// kept.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : _Value(static_cast<std::int64_t>(value))
    {
    }
    FormatArg(float value) : _Value(value) {}
    FormatArg(double value) : _Value(value) {}
    FormatArg(std::string text) : _Value(std::move(text)) {}
    FormatArg(std::string_view text) : _Value(std::string(text)) {}
    FormatArg(const char* text) : _Value(std::string(text)) {}

    /// The argument in a number format, which a text ignores:
    ///   ""                   general: whole numbers plain, a float's shortest digits, a double's first 15
    ///   "n0", "N3", "F1"     that many decimals; n and N also group the thousands
    ///   "0", "00", "0.##"    0 is a digit that is always written, # one that is dropped when it is a trailing zero
    /// Halves round away from zero. The result is never "-0" and does not depend on the locale. The formats but the
    /// general one write the marks that SetShownNumberMarks gave.
    std::string ToText(std::string_view numberFormat = {}) const;
    /// The same, but the general format too writes the shown decimal mark: for a number that only a player reads.
    std::string ToShownText(std::string_view numberFormat = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<std::int64_t, float, double, std::string> _Value;
};

using FormatArgs = std::span<const FormatArg>;

/// Composite formatting, as the game's texts use it: "{0}" and "{1:n0}" stand for arguments, a doubled brace for a
/// brace. Throws an Error for a malformed format or a missing argument.
std::string FormatList(std::string_view format, FormatArgs args);

template <std::convertible_to<FormatArg>... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// The same for a text that is only shown: a number in the general format takes the shown decimal mark ("2,5").
std::string FormatShownList(std::string_view format, FormatArgs args);

template <std::convertible_to<FormatArg>... Args>
std::string FormatShown(std::string_view format, const Args&... args)
{
    return FormatShownList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// A number as text: ToText(12.5), ToText(1234567, "n0").
inline std::string ToText(const FormatArg& value, std::string_view numberFormat = {})
{
    return value.ToText(numberFormat);
}
/// A number as the player reads it: ToShownText(2.5) is "2,5" in Indonesian.
inline std::string ToShownText(const FormatArg& value, std::string_view numberFormat = {})
{
    return value.ToShownText(numberFormat);
}

/// The marks of a number as the player's language writes it: "1,234.5" or "1.234,5".
struct NumberMarks {
    char _Thousands = ',';
    char _Decimal = '.';
};
/// Sets the marks that the number formats write ("n0", "N2", "#,0", "0.##"), for what is shown. The general format, in
/// which numbers are stored and sent, keeps a point and no grouping.
void SetShownNumberMarks(NumberMarks marks);
NumberMarks ShownNumberMarks();

/// The shortest text that reads back as the same double.
std::string ToExactText(double value);
/// The value to so many significant digits, as C's "%.*G" writes it.
std::string ToSignificantText(double value, int digits);

/// Nothing unless the whole text, blanks around it aside, is such a number (and a finite one).
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace wl
