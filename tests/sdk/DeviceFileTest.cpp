/*
 * Saves a device file, cuts it in half, and checks that the next reader starts afresh while the
 * damaged text stays beside the new file.
 */
#include "sdk/local/DeviceFile.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(DeviceFile, ADamagedFileIsSetAsideAndAFreshOneTakesItsPlace)
{
    const TempFolder folder;
    std::string secret;
    {
        DeviceFile device(folder.Path());
        device.SetToken("token");
        secret = device.GetSecret(ProviderType::Guest);
    }
    // The writer has gone out of scope, so this second object has to find the secret in the
    // folder.
    EXPECT_EQ(DeviceFile(folder.Path()).GetSecret(ProviderType::Guest), secret);
    EXPECT_EQ(std::filesystem::status(folder / "device.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::string sound = ReadFile(folder / "device.json");
    // Half of the text lacks the closing brace, so it cannot parse as JSON.
    const std::string damaged = sound.substr(0, sound.size() / 2);
    folder.Write("device.json", damaged);
    const DeviceFile device(folder.Path());
    EXPECT_EQ(device.GetToken(), "");
    EXPECT_FALSE(device.GetDeviceID().empty());
    EXPECT_EQ(ReadFile(folder / "device.json.damaged"), damaged) << "the guest's only key is kept";
    EXPECT_TRUE(Json::TryParse(ReadFile(folder / "device.json")).has_value());
}

} // namespace
} // namespace wl
