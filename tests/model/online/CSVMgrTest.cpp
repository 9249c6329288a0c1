#include "model/online/CSVMgr.h"
#include "tests/model/Fixture.h"

namespace wl {
namespace {

using CSVMgrTest = ModelTest;

TEST_F(CSVMgrTest, ATextIsReadWithItsQuotesAndLineBreaksAndFormatted)
{
    CSVMgr::LoadString("Key,Korean,English\r\n\r\n"
                       "quoted,k,\"Say \"\"hi\"\",\r\nthen\\ngo\"\r\n"
                       "count,k,{1:n0} {{{0}}}\n"
                       "brace,k,a { b {0}\n"
                       "untranslated,first,\n"
                       "textless\n");
    CSVMgr::SetLanguage("English");
    EXPECT_EQ(CSVMgr::GetString("quoted"), "Say \"hi\",\nthen\ngo");
    EXPECT_EQ(CSVMgr::GetString("count", "fish", 1234567), "1,234,567 {fish}");
    EXPECT_EQ(CSVMgr::GetString("brace", 1), "a { b {0}");
    EXPECT_EQ(CSVMgr::GetString("untranslated"), "first");
    EXPECT_EQ(CSVMgr::GetString("textless"), "textless");
    EXPECT_EQ(CSVMgr::GetString("no key {0}", 5), "no key 5");

    CSVMgr::SetLanguage("Klingon");
    EXPECT_EQ(CSVMgr::GetString("quoted"), "k");
}

TEST_F(CSVMgrTest, ThousandsAreGroupedAsTheLanguageWritesThem)
{
    CSVMgr::LoadString("Key,English\ncount,x {0:n0} of {1}");
    const std::pair<std::string_view, std::string_view> Cases[] = {
        {"Indonesian", "x 1.234.567 of 1.5"},
        {"English", "x 1,234,567 of 1.5"},
        {"Korean", "x 1,234,567 of 1.5"},
        {"Japanese", "x 1,234,567 of 1.5"},
        {"ChineseSimplified", "x 1,234,567 of 1.5"},
    };
    for (const auto& [language, text] : Cases) {
        CSVMgr::SetLanguage(language);
        EXPECT_EQ(CSVMgr::GetString("count", 1234567, 1.5), text) << language;
    }
}

TEST_F(CSVMgrTest, ALaterTableIsMergedByLanguageName)
{
    CSVMgr::LoadString("Key,Korean,English\nkept,k1,e1\nreplaced,k2,e2");
    CSVMgr::LoadString("Key,English,Korean\nreplaced,e3,k3");
    CSVMgr::SetLanguage("English");
    EXPECT_EQ(CSVMgr::GetString("kept"), "e1");
    EXPECT_EQ(CSVMgr::GetString("replaced"), "e3");
}

TEST_F(CSVMgrTest, AForbiddenWordCountsInsideAnotherButOnlyInItsOwnLetterCase)
{
    CSVMgr::LoadFilterText("dog\r\n\r\nbath\n");
    EXPECT_TRUE(CSVMgr::CheckFilter("hotdogs"));
    EXPECT_TRUE(CSVMgr::CheckFilter("bath"));
    EXPECT_FALSE(CSVMgr::CheckFilter("hotDogs"));
}

} // namespace
} // namespace wl
