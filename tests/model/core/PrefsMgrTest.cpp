/*
 * Checks what PrefsMgr makes of stored preferences when it loads them: usable values are applied,
 * indices out of range replaced, and missing values given a default.
 */
#include "model/core/PrefsMgr.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "model/online/ConfigMgr.h"
#include "tests/model/Fixture.h"

namespace wl {
namespace {

using PrefsMgrTest = ModelTest;

TEST_F(PrefsMgrTest, LoadingAppliesWhatIsStoredAndReplacesAnIndexOutOfRange)
{
    ConfigMgr::SetConfig(R"({"Language":["Korean","English"]})");
    Preferences::SetInt("Language", 7);
    Preferences::SetInt("SleepTime", 4);
    Preferences::SetInt("Channel", 3);
    Preferences::SetInt("Push", 0);
    Preferences::SetInt("TargetFrame", 30);
    Preferences::SetFloat("BGM", 0);

    PrefsMgr::LoadPrefs();
    // Two languages are configured, so index 7 is out of range and 1 takes its place.
    EXPECT_EQ(Preferences::GetInt("Language"), 1);
    EXPECT_EQ(PrefsMgr::GetSleepTime(), 0);
    EXPECT_TRUE(PrefsMgr::GetChannelChange());
    EXPECT_FALSE(PrefsMgr::GetPush());
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 30);
    // A stored volume of 0 is kept, while FX was not stored and gets its default of 0.5.
    EXPECT_EQ(PrefsMgr::GetBGM(), 0);
    EXPECT_EQ(PrefsMgr::GetFX(), 0.5f);
    EXPECT_EQ(Preferences::GetString("LoginID"), "None");

    Preferences::SetInt("TargetFrame", 0);
    PrefsMgr::LoadPrefs();
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 60);

    PrefsMgr::LoadPrefs(true);
    // With true, the default replaces the 0 stored for Push.
    EXPECT_EQ(Preferences::GetInt("Push"), 1);
}

} // namespace
} // namespace wl
