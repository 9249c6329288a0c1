/*
 * Tests how the local config and the server's info together decide the server address, the build
 * type and the first language. ConfigMgr keeps both in static state, so each step builds on the
 * settings made before it.
 */
#include "model/online/ConfigMgr.h"
#include "base/Json.h"
#include "engine/Application.h"
#include "model/core/SystemMgr.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

void SetReview(int review)
{
    // A failed ASSERT_TRUE leaves just this helper, and the calling test runs on.
    Json info = Json::Parse(R"({"Live":{"IP":"https://live/"},"Test":{"IP":"https://test/"}})");
    ASSERT_TRUE(ConfigMgr::SetServerInfo(info.Set("Review", review).Dump()));
}

TEST(ConfigMgr, ABuildFromTheReviewVersionOnTalksToTheTestServers)
{
    ConfigMgr::SetConfig(R"({"Type":"dev"})");
    SetReview(SystemMgr::GetVersion() + 1);
    EXPECT_EQ(ConfigMgr::GetIP(), "https://live/");
    EXPECT_EQ(ConfigMgr::GetType(true), "Live");

    SetReview(SystemMgr::GetVersion());
    // A login page instead of JSON is refused and leaves the earlier info in force, as the next
    // line shows.
    EXPECT_FALSE(ConfigMgr::SetServerInfo("<html>Sign in to the hotel's network</html>"));
    EXPECT_EQ(ConfigMgr::GetIP(), "https://test/");
    EXPECT_EQ(ConfigMgr::GetType(true), "Review");
    EXPECT_EQ(ConfigMgr::GetType(false), "Live");

    // The type is matched by letter case: "dev" above had no effect, while "Dev" comes before the
    // review type.
    ConfigMgr::SetConfig(R"({"Type":"Dev"})");
    EXPECT_EQ(ConfigMgr::GetType(true), "Dev");
}

TEST(ConfigMgr, TheFirstLanguageIsTheSystemsOrElseTheFirstOfTheList)
{
    ConfigMgr::SetConfig(R"({"Language":["Korean","English","ChineseSimplified","ChineseTraditional"]})");
    // The numbers are places in the configured list. Japanese is not in it, so the result is 0.
    for (const auto& [locale, language] :
         {std::pair("en_GB.UTF-8", 1), {"C.UTF-8", 1}, {"zh_CN", 2}, {"zh_TW.UTF-8", 3}, {"ja_JP", 0}}) {
        Application::Describe({._Locale = locale});
        EXPECT_EQ(ConfigMgr::CheckLanguage(), language) << locale;
    }
}

} // namespace
} // namespace wl
