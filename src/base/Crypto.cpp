/*
 * Hashes, Base64, random tokens and password enciphering on top of OpenSSL, with strings as the
 * byte buffers. Hashes of bytes in memory go through Digest, while FileMd5Text feeds a file piece
 * by piece through a context of its own. Enciphering fills the text up to whole blocks with zero
 * bytes, runs AES-128 in CBC mode under a key derived from the password, and writes the result as
 * Base64; deciphering takes the same steps backwards. FileMd5Text and DecodeBase64 return no value
 * when they fail, where the other helpers throw an Error.
 */
#include "base/Crypto.h"

#include "base/Log.h"
#include "base/Utf8.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <span>

namespace wl {

namespace {

// The AES block in bytes. The AES-128 key has the same length, so this is also where the IV starts
// in the derived bytes.
constexpr std::size_t BlockSize = 16;
constexpr int DerivationRounds = 100;
constexpr int TokenBytes = 32;
constexpr std::size_t BytesPerQuad = 3;
constexpr std::size_t QuadSize = 4;
constexpr std::size_t MaxPadding = 2;
constexpr std::size_t FilePieceBytes = 256UL * 1024;

// The numbers matter: they are passed to EVP_CipherInit_ex, which takes 1 to encipher and 0 to
// decipher.
enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* Input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Bytes must be unsigned before they are shifted or formatted: a plain char may be negative from
// 0x80 up, and Hex would then index outside its digits.
std::span<const unsigned char> Unsigned(std::string_view bytes)
{
    return {Input(bytes), bytes.size()};
}

std::string Hex(std::string_view bytes)
{
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '\0');
    auto digit = text.begin();
    for (const unsigned char byte : Unsigned(bytes)) {
        *digit++ = digits[byte >> 4];
        *digit++ = digits[byte & 0xf];
    }
    return text;
}

/// Fetched once: finding a hash's implementation by its name costs more than hashing a token with it.
const EVP_MD* Fetched(const char* name)
{
    // The result is never freed, since Sha256 and Md5 keep it in a static for the rest of the
    // program. If this throws, the static stays unset and the next call tries again.
    const EVP_MD* kind = EVP_MD_fetch(nullptr, name, nullptr);
    if (!kind)
        throw Error("the {} hash is not available", name);
    return kind;
}

const EVP_MD* Sha256()
{
    static const EVP_MD* const kind = Fetched("SHA256");
    return kind;
}

const EVP_MD* Md5()
{
    static const EVP_MD* const kind = Fetched("MD5");
    return kind;
}

/// As the data's file list writes a digest.
std::string DigestText(const std::string& digest)
{
    // The bytes 0x0A and 0xFF become 0A-FF, so an MD5 text has 32 digits and 15 dashes.
    return fmt::format("{:02X}", fmt::join(Unsigned(digest), "-"));
}

// Only the second text is raised to upper case, so the first must come from DigestText. The dashes
// count too: a digest written without them does not match.
bool SameMd5Text(std::string_view ours, std::string_view theirs)
{
    return std::ranges::equal(ours, theirs, [](char mine, unsigned char other) { return mine == std::toupper(other); });
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

/// Kept for the thread's next digest: the server hashes a token with every request, and making a context each time
/// costs more than the hashing.
EVP_MD_CTX* ReusedContext()
{
    // One context for each thread, freed when the thread ends, so that no lock is needed.
    thread_local const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return context.get();
}

std::string Digest(std::string_view bytes, const EVP_MD* kind)
{
    // Sized before the call, as OpenSSL writes straight into the string: 32 bytes for SHA-256, 16
    // for MD5.
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    EVP_MD_CTX* context = ReusedContext();
    // The init starts the reused context afresh, so nothing of an earlier digest, even one that
    // failed halfway, gets into this one.
    if (!context || !EVP_DigestInit_ex2(context, kind, nullptr) ||
        !EVP_DigestUpdate(context, bytes.data(), bytes.size()) || !EVP_DigestFinal_ex(context, Output(digest), nullptr))
        throw Error("the {} hash is not available", EVP_MD_get0_name(kind));
    return digest;
}

/// PBKDF1, salted with the password's length. The first half is the key, the second the IV.
std::string DeriveKey(std::string_view password)
{
    // The length is appended as decimal digits: a count of 12 adds the characters 1 and 2. Both
    // directions must derive in just this way, or stored texts can no longer be read.
    std::string derived = std::string(password) + std::to_string(CountCharacters(password));
    for (int round = 0; round < DerivationRounds; ++round)
        derived = Digest(derived, Sha256());
    return derived;
}

std::string RunCipher(std::string_view blocks, std::string_view password, Direction direction)
{
    const std::string derived = DeriveKey(password);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // An update may write up to a block more than it is given, hence the spare block; the string
    // is cut to the written length below.
    std::string result(blocks.size() + BlockSize, '\0');
    int written = 0;
    // Padding is turned off, so the input must be whole blocks, which both callers see to. The
    // update then gives out all of them, and no final call is needed.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Input(derived), Input(derived) + BlockSize,
                           static_cast<int>(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), Output(result), &written, Input(blocks), static_cast<int>(blocks.size())))
        throw Error("the AES cipher is not available");
    result.resize(static_cast<std::size_t>(written));
    return result;
}

} // namespace

std::string Md5Text(std::string_view bytes)
{
    return DigestText(Digest(bytes, Md5()));
}

bool MatchesMd5(std::string_view bytes, std::string_view digest)
{
    return SameMd5Text(Md5Text(bytes), digest);
}

std::optional<std::string> FileMd5Text(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!in || !context || !EVP_DigestInit_ex(context.get(), Md5(), nullptr))
        return std::nullopt;
    std::string piece(FilePieceBytes, '\0');
    // The last read usually comes up short and fails, yet its bytes still count, which is why
    // gcount is tested as well. A file of 600 KiB is taken as 256, 256 and 88 KiB.
    while (in.read(piece.data(), std::ssize(piece)) || in.gcount() > 0)
        EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(in.gcount()));
    // The loop also ends on a read error; without this test the digest of a part would pass for
    // that of the file.
    if (in.bad())
        return std::nullopt;
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(Md5())), '\0');
    EVP_DigestFinal_ex(context.get(), Output(digest), nullptr);
    return DigestText(digest);
}

bool FileMatchesMd5(const std::filesystem::path& file, std::string_view digest)
{
    const std::optional<std::string> text = FileMd5Text(file);
    return text && SameMd5Text(*text, digest);
}

std::string Sha256Text(std::string_view bytes)
{
    return Hex(Digest(bytes, Sha256()));
}

std::string EncodeBase64(std::string_view bytes)
{
    // EVP_EncodeBlock ends its text with a zero byte, which needs room too. For 32 bytes this
    // reserves 45 characters; 44 are text, and the resize drops the rest.
    std::string text((bytes.size() / BytesPerQuad + 1) * QuadSize + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    std::string packed(text);
    // Line breaks and spaces go first, so that the size and padding checks count only Base64
    // characters.
    std::erase_if(packed, [](unsigned char character) { return std::isspace(character); });
    // Without an equals sign, find gives the largest size_t, and min turns that into the full
    // size, so the padding is 0.
    const std::size_t dataSize = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - dataSize;
    if (packed.size() % QuadSize != 0 || padding > MaxPadding ||
        packed.find_first_not_of('=', dataSize) != std::string::npos)
        return std::nullopt;

    std::string bytes(packed.size() / QuadSize * BytesPerQuad, '\0');
    // EVP_DecodeBlock counts padding as zero bytes and gives three bytes for each four characters:
    // QQ== yields 3, of which the resize below keeps 1. Characters outside the alphabet make it
    // return -1.
    if (EVP_DecodeBlock(Output(bytes), Input(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomToken()
{
    std::string bytes(TokenBytes, '\0');
    if (RAND_bytes(Output(bytes), TokenBytes) != 1)
        throw Error("the system has no secure random numbers");
    return Hex(bytes);
}

// Tests the form only, 64 lower-case hex digits as RandomToken writes them; it does not tell
// whether such a token was ever issued.
bool IsRandomToken(std::string_view text)
{
    return text.size() == std::size_t{2} * TokenBytes &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string CryptUtil::AESEncryptString(std::string_view plainString, std::string_view password)
{
    std::string blocks(plainString);
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and an empty text stays empty.
    blocks.resize((blocks.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
    return EncodeBase64(RunCipher(blocks, password, Direction::Encipher));
}

std::string CryptUtil::AESDecryptString(std::string_view encryptedString, std::string_view password)
{
    const std::optional<std::string> blocks = DecodeBase64(encryptedString);
    if (!blocks || blocks->size() % BlockSize != 0)
        throw Error("the enciphered text is not Base64 of whole blocks");
    std::string plain = RunCipher(*blocks, password, Direction::Decipher);
    // Takes off the zero bytes that filled the last block. If there is nothing but zeros, the
    // search gives npos, which plus 1 wraps to 0, and the whole text is erased.
    plain.erase(plain.find_last_not_of('\0') + 1);
    // Zero bytes at the front go as well, so a text that starts or ends with them does not come
    // back the same.
    plain.erase(0, plain.find_first_not_of('\0'));
    return plain;
}

} // namespace wl
