/*
 * Checks the cipher and the MD5 helpers against fixed outputs and by round trips, and sees that
 * damaged input throws and a missing file is told apart from an empty one.
 */
#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(CryptUtil, AgreesWithAnIndependentCipher)
{
    // Made with sha256 and `openssl enc`. The salt is "5": the phrase's characters, not its nine bytes.
    const std::string enciphered = "5SUwZs3XZofTh8yWUXEojkG/fA783yEbSzbX4aiDK9g=";
    EXPECT_EQ(CryptUtil::AESEncryptString("Key,Value\n1,cats fish", "비밀key"), enciphered);
    EXPECT_EQ(CryptUtil::AESDecryptString(" " + enciphered + "\r\n", "비밀key"), "Key,Value\n1,cats fish");
}

TEST(CryptUtil, PadsOnlyAPartBlockAndTrimsZeros)
{
    const auto thereAndBack = [](const std::string& text) {
        return CryptUtil::AESDecryptString(CryptUtil::AESEncryptString(text, "key"), "key");
    };
    // A text that fills its 16-byte block gets no padding block. Decrypting trims zeros at both
    // ends, so a text that begins or ends with them does not come back whole: a zero, "a" and a
    // zero become "a".
    EXPECT_EQ(DecodeBase64(CryptUtil::AESEncryptString("sixteen letters!", "key"))->size(), 16u);
    EXPECT_EQ(thereAndBack("sixteen letters!"), "sixteen letters!");
    EXPECT_EQ(thereAndBack(std::string("\0a\0", 3)), "a");
    EXPECT_EQ(thereAndBack(""), "");
    for (const char* damaged : {"YWJj", "not base64!!", "YQ=a"})
        EXPECT_THROW(CryptUtil::AESDecryptString(damaged, "key"), Error) << damaged;
}

TEST(Crypto, WritesDigestsAsTheFileListDoes)
{
    EXPECT_EQ(Md5Text("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_TRUE(MatchesMd5("abc", "90-01-50-98-3c-d2-4f-b0-d6-96-3f-7d-28-e1-7f-72"));
    EXPECT_FALSE(MatchesMd5("abc", "90-01"));

    // A file's digest, read a piece at a time, is that of its bytes read whole.
    const TempFolder folder;
    std::string large(1'000'003, '\0');
    // The pattern repeats after 251 bytes, which divides no power of two, so pieces of such a size
    // that were swapped or read twice would change the digest.
    for (std::size_t at = 0; at < large.size(); ++at)
        large[at] = static_cast<char>(at * 7 % 251);
    folder.Write("large", large);
    folder.Write("empty", "");
    EXPECT_EQ(FileMd5Text(folder / "large"), Md5Text(large));
    EXPECT_EQ(FileMd5Text(folder / "empty"), Md5Text(""));
    EXPECT_TRUE(FileMatchesMd5(folder / "large", ToLower(Md5Text(large))));
    EXPECT_FALSE(FileMatchesMd5(folder / "large", Md5Text("abc")));
    // A missing file has no digest, so it must not pass for an empty one.
    EXPECT_EQ(FileMd5Text(folder / "missing"), std::nullopt);
    EXPECT_FALSE(FileMatchesMd5(folder / "missing", Md5Text("")));
}

} // namespace
} // namespace wl
