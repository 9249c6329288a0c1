/*
 * Pins down how Json reads, converts and writes values. The first tests send hand-picked values
 * through Parse, the conversions and Dump, and check that what Dump writes can be read again.
 * ReadByTheDocumentLibrary then rebuilds what nlohmann reads as a Json, so that the two parsers
 * can be set side by side, first over a fixed list and then over seeded mutations of one valid
 * text. That comparison goes by the dumped text, so it rests on the exact output that the Dump
 * tests hold.
 */
#include "base/Json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <random>

namespace wl {
namespace {

TEST(Json, NumbersAndTheirTextsReadAlike)
{
    const Json row = Json::Parse(R"({"a":5,"b":"5","c":"1.5E+20","d":true,"e":"TRUE","f":-2.9,"g":"5x"})");
    EXPECT_EQ(row["a"], row["b"]);
    EXPECT_EQ(row["a"].AsString(), "5");
    EXPECT_EQ(row["b"].TryInt(), 5);
    EXPECT_EQ(row["c"].AsDouble(), 1.5e20);
    // 1.5e20 lies far outside int, so the conversion stops at the largest int instead of wrapping.
    EXPECT_EQ(row["c"].AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(row["d"].AsInt(), 1);
    EXPECT_TRUE(row["e"].AsBool());
    // The fraction is cut off toward zero: -2.9 gives -2, not -3.
    EXPECT_EQ(row["f"].AsInt(), -2);
    // TryInt refuses what AsInt would bend to fit: "c" is out of range, "f" has a fraction, "g"
    // ends in a letter and "missing" has no value.
    for (const char* key : {"c", "f", "g", "missing"})
        EXPECT_FALSE(row[key].TryInt()) << key;
    // Looking into a value that is not there gives another empty value, so a chain of any depth
    // ends in "" without a check at each step.
    EXPECT_EQ(row["missing"][3]["deeper"].AsString(), "");
}

TEST(Json, NumbersSurviveTheTextExactly)
{
    constexpr std::int64_t Odd = 9007199254740993; // The first that no double holds.
    // The number goes in both as an integer and as text. Either way it must not pass through a
    // double, which would round it to 9007199254740992.
    const Json back = Json::Parse(Json::Array({Odd, std::to_string(Odd), 0.1 + 0.2, 1.7e308}).Dump());
    EXPECT_EQ(back[0].AsLong(), Odd);
    EXPECT_EQ(back[1].AsLong(), Odd);
    // Odd - 1 is that rounded neighbour. A comparison made in doubles would call the two equal.
    EXPECT_NE(back[0], Json(Odd - 1));
    // Exact equality is meant: the sum is 0.30000000000000004, and a text with fewer digits would
    // read back as another double.
    EXPECT_EQ(back[2].AsDouble(), 0.1 + 0.2);
    EXPECT_EQ(back[3].AsDouble(), 1.7e308);
}

TEST(Json, WhatJsonCannotHoldStillGivesValidText)
{
    using Limits = std::numeric_limits<double>;
    const Json back = Json::Parse(Json::Array({Limits::infinity(), Limits::quiet_NaN(), "a\xFF"}).Dump());
    // Infinity becomes the largest double, NaN becomes zero and the stray byte becomes U+FFFD. NaN
    // is written as 0.0, which still equals the integer 0 here.
    EXPECT_EQ(back, Json::Array({Limits::max(), 0, "a\uFFFD"}));
}

TEST(Json, DumpsMalformedUtf8AsReplacementsAndKeepsTheEdgesOfWellFormedUtf8)
{
    // Each malformed one would otherwise reach the text as it is, which no reader then parses.
    const char* const malformed[] = {
        "\x80",             // a following byte with no lead
        "\xC0\xAF",         // a long form of "/"
        "\xE0\x80\xAF",     // a long form in three bytes
        "\xF0\x80\x80\xAF", // and in four
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // past the last code point
        "\xF5\x80\x80\x80", // a lead byte that no code point has
        "\xE7\x8Cx",        // cut short before another letter
        "\xF0\x9F\x90",     // cut short by the end
    };
    for (const std::string text : malformed) {
        const std::optional<Json> back = Json::TryParse(Json(text).Dump());
        ASSERT_TRUE(back) << Json(text).Dump();
        // Asks for at least one replacement, not for how many a malformed sequence turns into.
        EXPECT_NE(back->AsString().find("\uFFFD"), std::string::npos) << back->AsString();
    }
    // The lowest code points of two, three and four bytes, the neighbours on both sides of the
    // surrogates, and U+10FFFF, the last of all. A range check that is off by one would replace
    // one of these.
    const char* const wellFormed[] = {"\xC2\x80",     "\xE0\xA0\x80",     "\xED\x9F\xBF",
                                      "\xEE\x80\x80", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
    for (const std::string text : wellFormed)
        EXPECT_EQ(Json(text).Dump(), '"' + text + '"');
}

TEST(Json, DumpsCompactTextWithOnlyWhatMustBeEscaped)
{
    using Limits = std::numeric_limits<double>;
    // The texts are compared byte for byte. A whole double keeps its ".0", which tells 1.0 from
    // the integer 1, and -0.0 keeps its sign. The control byte 0x01 is escaped while 0x7F goes out
    // as it is; its expected text leaves the raw literal, where \x7F would be four plain
    // characters.
    const struct {
        Json _Value;
        std::string _Text;
    } cases[] = {
        {Json::Object({{"a", 1}, {"b", Json::Array({true, Json(), "x"})}, {"c", Json::Object()}, {"d", Json::Array()}}),
         R"({"a":1,"b":[true,null,"x"],"c":{},"d":[]})"},
        {"q\"\\\n\t\x01\x7F", R"("q\"\\\n\t\u0001)"
                              "\x7F\""},
        {Json::Object({{"k\"ey", "caf\xC3\xA9 \xE7\x8C\xAB \xF0\x9F\x90\x9F"}}),
         "{\"k\\\"ey\":\"caf\xC3\xA9 \xE7\x8C\xAB \xF0\x9F\x90\x9F\"}"},
        {"a\xFF", "\"a\xEF\xBF\xBD\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {Json::Array({0.1 + 0.2, 1.0, -0.0, 1e300, 2.5e-7, Limits::quiet_NaN(), Limits::infinity()}),
         "[0.30000000000000004,1.0,-0.0,1e+300,2.5e-07,0.0,1.7976931348623157e+308]"},
        {Json::Array({std::numeric_limits<std::int64_t>::min(), 0, false}), "[-9223372036854775808,0,false]"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.Dump(), text);
}

TEST(Json, RefusesWhatIsNotJsonOrIsNestedTooDeep)
{
    // The brackets balance, so depth is the only ground for refusing that text. A parser that
    // recursed without a limit would use up the stack here.
    constexpr size_t Depth = 200000;
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(Depth, '[') + std::string(Depth, ']')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
}

/// The value that the document library reads from the text, as a value of ours, or none where it refuses the text.
std::optional<Json> ReadByTheDocumentLibrary(const std::string& text)
{
    using Document = nlohmann::ordered_json;
    // With exceptions off, a malformed text comes back as a discarded value. The ordered document
    // keeps members in the order of the text, which the comparison of dumps needs.
    const Document document = Document::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded())
        return std::nullopt;
    // A lambda cannot name itself, so it is handed itself as the first argument in order to
    // recurse.
    const auto convert = [](const auto& self, const Document& value) -> Json {
        Json out;
        if (value.is_object()) {
            // Set before the loop, so that an object without members becomes {} and not null; the
            // same goes for arrays below.
            out = Json::Object();
            for (const auto& [key, member] : value.items())
                out.Set(key, self(self, member));
        } else if (value.is_array()) {
            out = Json::Array();
            for (const Document& item : value)
                out.Add(self(self, item));
        } else if (value.is_number_unsigned()) {
            // Has to be asked before is_number_integer, which is true for unsigned numbers as
            // well.
            const auto number = value.get<std::uint64_t>();
            // 9223372036854775807 still fits and stays an integer; 9223372036854775808 is one too
            // many and becomes a double.
            out = number > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? Json(double(number))
                                                                                   : Json(std::int64_t(number));
        } else if (value.is_number_integer()) {
            out = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            out = value.get<double>();
        } else if (value.is_boolean()) {
            out = value.get<bool>();
        } else if (value.is_string()) {
            out = value.get<std::string>();
        }
        return out;
    };
    return convert(convert, document);
}

TEST(Json, ReadsEveryTextAsTheDocumentLibraryDoes)
{
    // Texts with a zero byte inside are built with an explicit length, since a plain literal would
    // end at that byte.
    const std::string cases[] = {
        "{}",
        "[]",
        " \t\r\n[ 1 , 2 ]\n",
        "\xEF\xBB\xBF{\"a\":1}",
        "\xEF\xBB{}",
        " \xEF\xBB\xBF{}",
        "{\"a\":1,}",
        "[1,]",
        "[,1]",
        "{,}",
        "{\"a\" 1}",
        "{\"a\":}",
        "{1:2}",
        "[1 2]",
        "[01]",
        "01",
        "-",
        "-0",
        "-0.0",
        "0e5",
        "1.",
        ".5",
        "+1",
        "1e",
        "1e+",
        "1E-2",
        "1.5e308",
        "1e309",
        "-1e309",
        "1e-400",
        "4.9e-324",
        "2.4e-324",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        std::string(400, '9'),
        "0.1",
        "123456789012345678901234.5",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "truex",
        "[true,false,null]",
        "\"\"",
        "\"a\\\"b\\\\c\\/d\"",
        "\"\\b\\f\\n\\r\\t\"",
        "\"\\u0041\\u00e9\\u732B\\u0000\"",
        "\"\\uD83D\\uDC1F\"",
        "\"\\uD83D\"",
        "\"\\uDC1F\"",
        "\"\\uD83Dx\"",
        "\"\\uD83D\\u0041\"",
        "\"\\u12\"",
        "\"\\u12G4\"",
        "\"\\x\"",
        "\"\\",
        "\"abc",
        "\"a\tb\"",
        std::string("\"a\0b\"", 5),
        std::string("[1]\0", 4),
        std::string("[1\0]", 4),
        std::string("\0", 1),
        "\"\x7F\"",
        "\"caf\xC3\xA9 \xE7\x8C\xAB \xF0\x9F\x90\x9F\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF0\x9F\x90\"",
        "\"\xE7\x8C",
        "\"\xC3\"",
        "{\"a\":1,\"a\":2,\"b\":{\"c\":[{}]}}",
        "[[[[[]]]]]",
        "[1]]",
        "{\"a\":1}}",
        "",
        " ",
        "[",
        "{",
        "{\"Error\":{\"Post\":\"0\",\"Code\":\"\",\"Param\":\"\"},\"Data\":{\"Level\":12,\"Gold\":1.5e21}}",
    };
    for (const std::string& text : cases) {
        const std::optional<Json> ours = Json::TryParse(text), theirs = ReadByTheDocumentLibrary(text);
        // Both must agree on accepting the text before either optional is opened below.
        ASSERT_EQ(ours.has_value(), theirs.has_value()) << text;
        if (ours) {
            // Compared as text because == is too lenient: it takes 5 and "5" for equal.
            EXPECT_EQ(ours->Dump(), theirs->Dump()) << text;
        }
    }

    // And texts that are nearly JSON: a valid one with a byte changed, dropped or doubled.
    const std::string seed = R"({"Error":{"Post":"0","Code":""},"Data":{"t":"a\u00e9\uD83D\uDC1F\n)"
                             "\xE7\x8C\xAB\xF0\x9F\x90\x9F\",\"n\":[-0.5e-3,18446744073709551615,7,true,null,{}]}}";
    std::string alphabet = "{}[],:\"\\ 0123456789.eE+-tfnulrsa\x01\x80\xBF\xC3\xE7\xED\xF0\xF4";
    // Added on its own, since building the string from a literal stops at the first zero.
    alphabet += '\0';
    // The fixed seed makes the same texts on every run. The plain remainder is used because the
    // standard distributions may differ between libraries.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text = seed;
        // One, two or three changes by turns: round 5 has 5 % 3 = 2 and makes three. The seed is
        // far longer than that, so the text never runs empty and the remainder below has no zero
        // divisor.
        for (int change = 0; change <= round % 3; ++change) {
            const std::size_t at = random() % text.size();
            const char byte = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0: text[at] = byte; break;
            case 1: text.erase(at, 1); break;
            default: text.insert(at, 1, byte); break;
            }
        }
        const std::optional<Json> ours = Json::TryParse(text), theirs = ReadByTheDocumentLibrary(text);
        ASSERT_EQ(ours.has_value(), theirs.has_value()) << text;
        if (ours) {
            ASSERT_EQ(ours->Dump(), theirs->Dump()) << text;
        }
    }
}

TEST(Json, ObjectsKeepTheirOrderAndTheLastOfARepeatedKey)
{
    // The same text in a small and a wide form. At 40000 members, searching all earlier keys for
    // each new one would take some 800 million comparisons.
    for (const int size : {3, 40000}) {
        std::string text = "{";
        // Counts down, so that the order of the text differs from a sorted one.
        for (int key = size; key > 0; --key)
            text += fmt::format("\"{}\":{},", key, key);
        text += R"("1":"last","2":[{"a":1,"a":2}]})";
        const Json wide = Json::Parse(text);
        ASSERT_EQ(wide.Size(), size) << size;
        EXPECT_EQ(wide.Members().front().first, std::to_string(size));
        // "2" was written last, but a repeated key keeps the place of its first mention and takes
        // only the later value. With size 3 the order is 3, 2, 1.
        EXPECT_EQ(wide.Members().back().first, "1");
        EXPECT_EQ(wide["1"], "last");
        EXPECT_EQ(wide["2"][0], Json::Object({{"a", 2}}));
        EXPECT_EQ(wide[std::to_string(size)], size);
    }
}

} // namespace
} // namespace wl
