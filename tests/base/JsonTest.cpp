#include "base/Json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace wl {
namespace {

TEST(Json, NumbersAndTheirTextsReadAlike)
{
    const Json row = Json::Parse(R"({"a":5,"b":"5","c":"1.5E+20","d":true,"e":"TRUE","f":-2.9,"g":"5x"})");
    EXPECT_EQ(row["a"], row["b"]);
    EXPECT_EQ(row["a"].AsString(), "5");
    EXPECT_EQ(row["b"].TryInt(), 5);
    EXPECT_EQ(row["c"].AsDouble(), 1.5e20);
    EXPECT_EQ(row["c"].AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(row["d"].AsInt(), 1);
    EXPECT_TRUE(row["e"].AsBool());
    EXPECT_EQ(row["f"].AsInt(), -2);
    for (const char* key : {"c", "f", "g", "missing"})
        EXPECT_FALSE(row[key].TryInt()) << key;
    EXPECT_EQ(row["missing"][3]["deeper"].AsString(), "");
}

TEST(Json, NumbersSurviveTheTextExactly)
{
    constexpr std::int64_t Odd = 9007199254740993; // The first that no double holds.
    const Json back = Json::Parse(Json::Array({Odd, std::to_string(Odd), 0.1 + 0.2, 1.7e308}).Dump());
    EXPECT_EQ(back[0].AsLong(), Odd);
    EXPECT_EQ(back[1].AsLong(), Odd);
    EXPECT_NE(back[0], Json(Odd - 1));
    EXPECT_EQ(back[2].AsDouble(), 0.1 + 0.2);
    EXPECT_EQ(back[3].AsDouble(), 1.7e308);
}

TEST(Json, WhatJsonCannotHoldStillGivesValidText)
{
    using Limits = std::numeric_limits<double>;
    const Json back = Json::Parse(Json::Array({Limits::infinity(), Limits::quiet_NaN(), "a\xFF"}).Dump());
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
        EXPECT_NE(back->AsString().find("\uFFFD"), std::string::npos) << back->AsString();
    }
    const char* const wellFormed[] = {"\xC2\x80",     "\xE0\xA0\x80",     "\xED\x9F\xBF",
                                      "\xEE\x80\x80", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
    for (const std::string text : wellFormed)
        EXPECT_EQ(Json(text).Dump(), '"' + text + '"');
}

TEST(Json, DumpsCompactTextWithOnlyWhatMustBeEscaped)
{
    using Limits = std::numeric_limits<double>;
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
    constexpr size_t Depth = 200000;
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(Depth, '[') + std::string(Depth, ']')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
}

TEST(Json, ObjectsKeepTheirOrderAndTheLastOfARepeatedKey)
{
    for (const int size : {3, 40000}) {
        std::string text = "{";
        for (int key = size; key > 0; --key)
            text += fmt::format("\"{}\":{},", key, key);
        text += R"("1":"last","2":[{"a":1,"a":2}]})";
        const Json wide = Json::Parse(text);
        ASSERT_EQ(wide.Size(), size) << size;
        EXPECT_EQ(wide.Members().front().first, std::to_string(size));
        EXPECT_EQ(wide.Members().back().first, "1");
        EXPECT_EQ(wide["1"], "last");
        EXPECT_EQ(wide["2"][0], Json::Object({{"a", 2}}));
        EXPECT_EQ(wide[std::to_string(size)], size);
    }
}

} // namespace
} // namespace wl
