/*
 * Writes numbers as text and reads them from text. A number first becomes a Decimal, a string of
 * digits with the position of the point; a NumberLayout, parsed from the format, then says how
 * Write rounds, pads and groups those digits. The composite formats walk over their text and hand
 * each braced item to its FormatArg, which ends in the same WriteValue. The two shown marks are
 * the state that calls share: SetShownNumberMarks changes them for later calls on every thread.
 */
#include "base/Format.h"

#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>

namespace wl {

namespace {

constexpr int DoubleDigits = 15;
constexpr int DigitsPerGroup = 3;
constexpr int DefaultDecimals = 2;
/// The general format turns to an exponent outside of these positions of the decimal point.
constexpr int SmallestPlainPoint = -4;
constexpr int LargestPlainPoint = 21;
/// Up to here a double holds every whole number.
constexpr double LargestExactWhole = 9007199254740992.0;

using NumberBuffer = std::array<char, 40>;

// Each mark is atomic by itself, not the pair: a text written during SetShownNumberMarks may mix
// old and new.
std::atomic<char> ThousandsMark = ',';
std::atomic<char> DecimalMark = '.';

/// A number as decimal digits, so that rounding sees what the player would: 0.285 is a half, not 0.28499...
struct Decimal {
    // 1234.5 is "12345" with _Point 4, 1200 is "12" with _Point 4, and 0.05 is "5" with _Point -1.
    bool _Negative = false;
    std::string _Digits; ///< no trailing zeros; empty for 0
    int _Point = 0;      ///< how many of the digits stand before the point

    // Places on either side of the stored digits read as 0, so callers can pad without a check.
    char DigitAt(int index) const
    {
        return index >= 0 && index < std::ssize(_Digits) ? _Digits[static_cast<std::size_t>(index)] : '0';
    }

    int Decimals() const { return std::max(0, static_cast<int>(_Digits.size()) - _Point); }
    void DropTrailing(char digit) { _Digits.erase(_Digits.find_last_not_of(digit) + 1); }

    // Rounds halves away from zero by looking at the first dropped digit alone. 0.285 to two
    // decimals keeps "28", sees 5 and ends as "29".
    void Round(int decimals)
    {
        if (decimals >= Decimals())
            return;
        const int kept = _Point + decimals;
        const bool up = DigitAt(kept) >= '5';
        // kept is below the digit count here but may be negative: 0.004 to no decimals has _Point
        // -2.
        _Digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        DropTrailing(up ? '9' : '0');
        // Nines at the end carry over. 9.96 to one decimal keeps "99", which drops to nothing, so
        // the digit 1 with _Point 2 makes 10.
        if (up && _Digits.empty()) {
            _Digits.assign(1, '1');
            ++_Point;
        } else if (up) {
            ++_Digits.back();
        } else if (_Digits.empty()) {
            _Point = 0;
        }
    }
};

struct NumberLayout {
    int _WholeDigits = 1;
    int _MinDecimals = 0;
    int _MaxDecimals = 0;
    bool _Grouped = false;
    bool _Shown = false; ///< written with the shown marks rather than the plain point
};

Decimal ToDecimal(std::int64_t value)
{
    // The sign is cut from the text, since negating the smallest 64-bit value would overflow.
    Decimal number{._Negative = value < 0, ._Digits = std::to_string(value).substr(value < 0 ? 1 : 0)};
    number._Point = static_cast<int>(number._Digits.size());
    number.DropTrailing('0');
    return number;
}

template <std::floating_point T>
Decimal ToDecimal(T value)
{
    // Exact whole doubles keep all their digits, of which 9007199254740992 has 16, one more than
    // the scientific form below would give.
    if (value == 0 || (std::same_as<T, double> && value == std::trunc(value) && std::abs(value) <= LargestExactWhole))
        return ToDecimal(static_cast<std::int64_t>(value));

    NumberBuffer buffer;
    constexpr auto Scientific = std::chars_format::scientific;
    // A float takes its shortest digits that read back; a double is rounded to 15, which hides
    // binary noise such as that of 0.1 + 0.2.
    const auto written =
        std::same_as<T, float>
            ? std::to_chars(buffer.begin(), buffer.end(), std::abs(value), Scientific)
            : std::to_chars(buffer.begin(), buffer.end(), std::abs(value), Scientific, DoubleDigits - 1);
    const std::string_view text(buffer.data(), written.ptr);
    const std::size_t exponent = text.find('e');

    Decimal number{._Negative = value < 0, ._Digits = std::string(text.substr(0, exponent))};
    std::erase(number._Digits, '.');
    number.DropTrailing('0');
    // Scientific text has one digit before the point: 0.285 ends in e-01, so _Point is 0.
    number._Point = ParseInt(text.substr(exponent + 1)).value() + 1;
    return number;
}

std::string Write(Decimal number, const NumberLayout& layout)
{
    // Rounding comes before the sign, so that -0.004 with two decimals is "0.00" and not "-0.00".
    number.Round(layout._MaxDecimals);
    std::string text = number._Negative && !number._Digits.empty() ? "-" : "";
    // left is the number of whole places still to write, so a mark follows the digits at 7 and 4
    // of 1234567: "1,234,567".
    for (int left = std::max(number._Point, layout._WholeDigits); left > 0; --left) {
        text += number.DigitAt(number._Point - left);
        if (layout._Grouped && left > 1 && left % DigitsPerGroup == 1)
            text += ThousandsMark.load(std::memory_order_relaxed);
    }
    const int decimals = std::max(number.Decimals(), layout._MinDecimals);
    if (decimals > 0)
        text += layout._Shown ? DecimalMark.load(std::memory_order_relaxed) : '.';
    for (int i = 0; i < decimals; ++i)
        text += number.DigitAt(number._Point + i);
    return text;
}

std::string WriteGeneral(Decimal number, bool shown = false)
{
    std::string exponent;
    // 0.00001 has _Point -4 and stays plain; 0.000001 has -5 and becomes "1E-06".
    if (number._Point < SmallestPlainPoint || number._Point > LargestPlainPoint) {
        exponent = fmt::format("E{:+03}", number._Point - 1);
        number._Point = 1;
    }
    return Write(number, {._MaxDecimals = number.Decimals(), ._Shown = shown}) + exponent;
}

NumberLayout ParseLayout(std::string_view format)
{
    const bool grouped = format.starts_with('n') || format.starts_with('N');
    if (grouped || format.starts_with('f') || format.starts_with('F')) {
        // A letter alone means two decimals. A count that is no number or lies above 15 falls
        // through to the check below, where the letter itself makes it an error.
        const auto decimals = format.size() == 1 ? DefaultDecimals : ParseInt(format.substr(1));
        if (decimals && *decimals >= 0 && *decimals <= DoubleDigits)
            return {._MinDecimals = *decimals, ._MaxDecimals = *decimals, ._Grouped = grouped, ._Shown = true};
    }
    if (format.find_first_not_of("0#,.") != std::string_view::npos)
        throw Error("unknown number format \"{}\"", format);

    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point the fraction is empty. "#,0.0#" gives one whole digit, grouping, and one to
    // two decimals.
    const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    return {._WholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            ._MinDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            ._MaxDecimals = static_cast<int>(fraction.size()),
            ._Grouped = whole.find(',') != std::string_view::npos,
            ._Shown = true};
}

template <typename T>
std::string WriteValue(const T& value, std::string_view format, bool shown)
{
    if constexpr (std::same_as<T, std::string>) {
        return value;
    } else {
        // Settled before ToDecimal, which needs digits and an exponent.
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return format.empty() ? WriteGeneral(ToDecimal(value), shown) : Write(ToDecimal(value), ParseLayout(format));
    }
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::string_view format, FormatArgs args, bool shown)
{
    const std::size_t colon = item.find(':');
    const std::optional<int> index = ParseInt(item.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args))
        throw Error("no argument for {{{}}} in \"{}\"", item, format);
    const FormatArg& arg = args[static_cast<std::size_t>(*index)];
    const std::string_view numberFormat = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    return shown ? arg.ToShownText(numberFormat) : arg.ToText(numberFormat);
}

std::string FormatItems(std::string_view format, FormatArgs args, bool shown)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            text += format[++at];
        } else {
            const std::size_t close = format.find('}', at);
            // find starts at the brace itself, so a lone "}" finds its own position.
            if (close == at || close == std::string_view::npos)
                throw Error("a brace stands alone in \"{}\"", format);
            text += FormatItem(format.substr(at + 1, close - at - 1), format, args, shown);
            at = close;
        }
    }
    return text;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // from_chars takes a minus but no plus; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", which isfinite turns away; stop != end refuses "12a".
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatArg::ToText(std::string_view numberFormat) const
{
    return std::visit([numberFormat](const auto& value) { return WriteValue(value, numberFormat, false); }, _Value);
}

std::string FormatArg::ToShownText(std::string_view numberFormat) const
{
    return std::visit([numberFormat](const auto& value) { return WriteValue(value, numberFormat, true); }, _Value);
}

std::string FormatList(std::string_view format, FormatArgs args)
{
    return FormatItems(format, args, false);
}

std::string FormatShownList(std::string_view format, FormatArgs args)
{
    return FormatItems(format, args, true);
}

void SetShownNumberMarks(NumberMarks marks)
{
    ThousandsMark.store(marks._Thousands, std::memory_order_relaxed);
    DecimalMark.store(marks._Decimal, std::memory_order_relaxed);
}

NumberMarks ShownNumberMarks()
{
    return {ThousandsMark.load(std::memory_order_relaxed), DecimalMark.load(std::memory_order_relaxed)};
}

std::string ToExactText(double value)
{
    // to_chars may prefer an exponent: 100000 would come out as "1e+05".
    if (value == std::trunc(value) && std::abs(value) <= LargestExactWhole)
        return std::to_string(static_cast<std::int64_t>(value));
    NumberBuffer buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr};
}

std::string ToSignificantText(double value, int digits)
{
    NumberBuffer buffer;
    const auto [end, error] = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, digits);
    // The buffer of 40 characters is too small for a large number of digits; fmt has no such
    // bound.
    if (error != std::errc())
        return fmt::format("{:.{}G}", value, digits);
    std::string text(buffer.data(), end);
    std::ranges::transform(text, text.begin(), [](char character) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    });
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

} // namespace wl
