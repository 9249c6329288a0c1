/*
 * Checks the formatting and parsing of numbers against fixed texts, against fmt as an independent
 * model, and under a locale that would spoil any output that heeded it.
 */
#include "base/Format.h"
#include "base/Log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <locale>
#include <random>

namespace wl {
namespace {

TEST(Format, WritesNumbers)
{
    // Halves round away from zero, and by the decimal digits rather than the binary value: the
    // double nearest 0.285 lies just below it, yet 0.29 is expected. A value that rounds to zero
    // loses its minus sign. With an empty format a double shows fewer digits than it holds, hence
    // 0.3 for 0.1 + 0.2.
    const struct {
        const char* _Format;
        FormatArg _Value;
        const char* _Text;
    } cases[] = {
        {"", 12.0, "12"},
        {"", -0.0, "0"},
        {"", 0.1 + 0.2, "0.3"},
        {"", 0.1f, "0.1"},
        {"", 1e15, "1000000000000000"},
        {"", 1.5e30, "1.5E+30"},
        {"", 0.000001, "1E-06"},
        {"", INT64_MIN, "-9223372036854775808"},
        {"n0", 999, "999"},
        {"n0", -1234567.5, "-1,234,568"},
        {"n0", 999999.5, "1,000,000"},
        {"N3", 1.5f, "1.500"},
        {"0", 2.5, "3"},
        {"0", -0.4, "0"},
        {"0", 0.06, "0"},
        {"00", 7, "07"},
        {"00", 120, "120"},
        {"0.##", 0.285, "0.29"},
        {"0.##", 0.005, "0.01"},
        {"0.##", 9.999, "10"},
        {"0.##", 1.204, "1.2"},
        {"0.##", "1.5A", "1.5A"},
        {"n0", -0.4, "0"},
        {"N3", -0.0001, "0.000"},
        {"0.##", -0.001, "0"},
        {"n0", 1e20, "100,000,000,000,000,000,000"},
        {"", -1e-7f, "-1E-07"},
    };
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(Format, FillsPlaceholdersInAnyOrderAndKeepsDoubledBraces)
{
    // Inserted text is not searched for placeholders again, so the argument "{0}" stays as it is.
    // In {{{1}}} the outer pairs each give one brace around it, which makes {{0}}.
    EXPECT_EQ(Format("{1}{0:0.##}% {{{1}}}", 12.345, "{0}"), "{0}12.35% {{0}}");
    for (const char* malformed : {"{", "a}b", "{1}", "{x}", "{0:q}"})
        EXPECT_THROW(Format(malformed, 1), Error) << malformed;
}

TEST(Format, ParsesOnlyWholeTexts)
{
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    // 2147483648 is one more than a 32-bit int holds and must fail, not wrap around.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Format, WritesSignificantDigitsAsTheFormatLibraryDoes)
{
    using Limits = std::numeric_limits<double>;
    // 999999999999999.5 rounds up to 1E+15 at 15 digits, so the rounding itself changes the
    // exponent and with it the notation.
    std::vector<double> values = {0,
                                  -0.0,
                                  1,
                                  100,
                                  0.1,
                                  1.0 / 3,
                                  2.5e-7,
                                  123456789012345.0,
                                  1234567890123456.0,
                                  999999999999999.5,
                                  1e15,
                                  1e16,
                                  1.5e21,
                                  -7.25e-300,
                                  Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  Limits::infinity(),
                                  -Limits::infinity(),
                                  Limits::quiet_NaN()};
    std::mt19937_64 random(3);
    for (int round = 0; round < 2000; ++round) {
        // Shifting by 11 leaves 53 bits, as many as a double holds, so the conversion is exact;
        // ldexp then scales by a power of two from -100 to 99.
        double value = std::ldexp(double(random() >> 11), int(random() % 200) - 100);
        values.push_back(round % 2 ? value : std::floor(value));
    }
    for (const double value : values)
        for (const int digits : {1, 6, 15, 17})
            EXPECT_EQ(ToSignificantText(value, digits), fmt::format("{:.{}G}", value, digits)) << value;
}

TEST(Format, IgnoresTheLocale)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string texts[] = {
        ToText(1234.5),        ToText(0.25f),  ToText(-1234567.5, "n0"),      ToText(1.5, "N3"),
        ToText(0.285, "0.##"), ToText(1.5e30), Format("{0:n0} {1}", 1e6, 0.5)};
    // Restored before the comparison, so that its messages and later tests run under the old
    // locale.
    std::locale::global(previous);
    EXPECT_THAT(texts,
                testing::ElementsAre("1234.5", "0.25", "-1,234,568", "1.500", "0.29", "1.5E+30", "1,000,000 0.5"));
}

} // namespace
} // namespace wl
