/*
 * Checks that saved settings come back when their file is reopened, and that a file cut off before
 * a value yields defaults instead of an error.
 */
#include "engine/storage/Preferences.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(Preferences, SurviveARelaunchAndStartAfreshFromADamagedFile)
{
    const TempFolder folder;
    Preferences::Open(folder / "settings");
    Preferences::SetInt("Language", 0);
    Preferences::SetFloat("BGM", 0.3f);
    Preferences::SetString("LoginID", "42");
    Preferences::Save();

    Preferences::Open(folder / "settings");
    // The default differs from the stored 0, which tells a saved zero from a missing key.
    EXPECT_EQ(Preferences::GetInt("Language", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("BGM"), 0.3f);
    EXPECT_EQ(Preferences::GetString("LoginID"), "42");

    folder.Write("settings", "{\"Language\":");
    Preferences::Open(folder / "settings");
    EXPECT_EQ(Preferences::GetInt("Language", 1), 1);
    Preferences::Open({});
}

} // namespace
} // namespace wl
