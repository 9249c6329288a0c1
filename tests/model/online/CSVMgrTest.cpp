/*
 * Tests the text tables from parsing to display. LoadString fills the texts, SetLanguage picks the
 * column and the number marks, and GetString looks up a key and fills in its arguments. The
 * language and the loaded texts are shared static state, so each test loads what it reads. The
 * word filter is a separate list with its own loader.
 */
#include "model/online/CSVMgr.h"
#include "model/core/SystemMgr.h"
#include "tests/model/Fixture.h"

namespace wl {
namespace {

using CSVMgrTest = ModelTest;

TEST_F(CSVMgrTest, ATextIsReadWithItsQuotesAndLineBreaksAndFormatted)
{
    // Inside quotes a doubled quote gives one quote, and commas and line breaks belong to the
    // text. CRLF and a written \n both become a plain line break.
    CSVMgr::LoadString("Key,Korean,English\r\n\r\n"
                       "quoted,k,\"Say \"\"hi\"\",\r\nthen\\ngo\"\r\n"
                       "count,k,{1:n0} {{{0}}}\n"
                       "brace,k,a { b {0}\n"
                       "untranslated,first,\n"
                       "textless\n");
    CSVMgr::SetLanguage("English");
    EXPECT_EQ(CSVMgr::GetString("quoted"), "Say \"hi\",\nthen\ngo");
    EXPECT_EQ(CSVMgr::GetString("count", "fish", 1234567), "1,234,567 {fish}");
    // A lone brace makes this an invalid format, so the text is shown as it stands, with {0}
    // unfilled.
    EXPECT_EQ(CSVMgr::GetString("brace", 1), "a { b {0}");
    // An empty cell falls back to the first language; with no text at all, the key itself is shown
    // and even formatted.
    EXPECT_EQ(CSVMgr::GetString("untranslated"), "first");
    EXPECT_EQ(CSVMgr::GetString("textless"), "textless");
    EXPECT_EQ(CSVMgr::GetString("no key {0}", 5), "no key 5");

    CSVMgr::SetLanguage("Klingon");
    EXPECT_EQ(CSVMgr::GetString("quoted"), "k");
}

TEST_F(CSVMgrTest, ShownNumbersTakeTheMarksOfTheLanguage)
{
    // A text is only shown, so its general numbers take the mark too; ToText is how numbers are stored and sent.
    CSVMgr::LoadString("Key,English\ncount,x {0:n0} / {1:0.##} / {1}");
    const std::tuple<std::string_view, std::string_view, std::string_view> Cases[] = {
        {"Indonesian", "x 1.234.567 / 1,5 / 1,5", "1,23A"},
        {"Korean", "x 1,234,567 / 1.5 / 1.5", "1.23A"},
        {"ChineseSimplified", "x 1,234,567 / 1.5 / 1.5", "1.23A"},
        {"English", "x 1,234,567 / 1.5 / 1.5", "1.23A"},
    };
    for (const auto& [language, text, abbreviated] : Cases) {
        CSVMgr::SetLanguage(language);
        EXPECT_EQ(CSVMgr::GetString("count", 1234567, 1.5), text) << language;
        EXPECT_EQ(SystemMgr::GetDoubleString(1234.5, false), abbreviated) << language;
        // The second character of the abbreviated number is the language's decimal mark. Tenths
        // are cut, not rounded: 5.37 gives 5.3.
        EXPECT_EQ(SystemMgr::GetTimeSec(5.37), std::string("5") + abbreviated[1] + "3") << language;
        EXPECT_EQ(ToText(0.25), "0.25") << language;
        EXPECT_EQ(ToShownText(0.25), std::string("0") + abbreviated[1] + "25") << language;
        EXPECT_EQ(FormatShown("{0}% ~ {1}%", 2.5f, 10.0f), std::string("2") + abbreviated[1] + "5% ~ 10%") << language;
    }
}

TEST_F(CSVMgrTest, ALaterTableIsMergedByLanguageName)
{
    CSVMgr::LoadString("Key,Korean,English\nkept,k1,e1\nreplaced,k2,e2");
    // The columns are swapped here, so merging by position would put k3 under English.
    CSVMgr::LoadString("Key,English,Korean\nreplaced,e3,k3");
    CSVMgr::SetLanguage("English");
    EXPECT_EQ(CSVMgr::GetString("kept"), "e1");
    EXPECT_EQ(CSVMgr::GetString("replaced"), "e3");
}

TEST_F(CSVMgrTest, AForbiddenWordCountsInsideAnotherButOnlyInItsOwnLetterCase)
{
    // The blank line must not become an empty word, which every text would contain.
    CSVMgr::LoadFilterText("dog\r\n\r\nbath\n");
    EXPECT_TRUE(CSVMgr::CheckFilter("hotdogs"));
    EXPECT_TRUE(CSVMgr::CheckFilter("bath"));
    EXPECT_FALSE(CSVMgr::CheckFilter("hotDogs"));
}

} // namespace
} // namespace wl
