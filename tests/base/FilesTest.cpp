/*
 * Checks that writes replace a file whole with the right permissions, and that names with a path
 * in them are turned down.
 */
#include "base/Log.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

namespace fs = std::filesystem;

TEST(Files, APrivateFileIsItsOwnersAloneAndAFailedWriteLeavesNothingBehind)
{
    const TempFolder folder;
    WriteFileAtomic(folder / "a/secret", "old");
    WritePrivateFile(folder / "a/secret", "new");
    EXPECT_EQ(ReadFile(folder / "a/secret"), "new");
    EXPECT_EQ(fs::status(folder / "a/secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_THROW(WriteFileAtomic(folder / "a", "a folder is in the way"), Error);
    // Only the folder a may be there; a second entry would be a temporary file left by the failed
    // write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(TryReadFile(folder / "a"));
}

TEST(Files, APlainNameCannotLeaveItsFolder)
{
    EXPECT_TRUE(IsPlainFileName("..Item"));
    for (const char* name : {"", ".", "..", "../a", "/a", "a\\b"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

} // namespace
} // namespace wl
