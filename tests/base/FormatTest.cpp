#include "base/Format.h"
#include "base/Log.h"

#include <gmock/gmock.h>

#include <locale>

namespace wl {
namespace {

TEST(Format, WritesNumbers)
{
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
    EXPECT_EQ(Format("{1}{0:0.##}% {{{1}}}", 12.345, "{0}"), "{0}12.35% {{0}}");
    for (const char* malformed : {"{", "a}b", "{1}", "{x}", "{0:q}"})
        EXPECT_THROW(Format(malformed, 1), Error) << malformed;
}

TEST(Format, ParsesOnlyWholeTexts)
{
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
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
    std::locale::global(previous);
    EXPECT_THAT(texts,
                testing::ElementsAre("1234.5", "0.25", "-1,234,568", "1.500", "0.29", "1.5E+30", "1,000,000 0.5"));
}

} // namespace
} // namespace wl
