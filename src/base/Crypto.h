#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, Base64, random tokens and the cipher of the game data. Bytes travel in std::string.
namespace wl {

/// The digest as the data's file list writes it: sixteen upper-case hexadecimal pairs joined by "-".
std::string Md5Text(std::string_view bytes);
/// Whether `digest`, in either letter case, is the Md5Text of the bytes.
bool MatchesMd5(std::string_view bytes, std::string_view digest);
/// The Md5Text of a file, which is read a piece at a time however large it is. Nothing when it cannot be read.
std::optional<std::string> FileMd5Text(const std::filesystem::path& file);
/// Whether `digest`, in either letter case, is the FileMd5Text of the file.
bool FileMatchesMd5(const std::filesystem::path& file, std::string_view digest);
/// The digest in lower-case hexadecimal.
std::string Sha256Text(std::string_view bytes);

std::string EncodeBase64(std::string_view bytes);
/// White space is ignored. Nothing when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// 256 bits from the system's secure generator, in lower-case hexadecimal.
std::string RandomToken();
/// Whether the text has the form of a RandomToken.
bool IsRandomToken(std::string_view text);

/// The cipher of the configuration and the tables: AES-128 in CBC mode, zero padding, Base64 text.
class CryptUtil {
public:
    static std::string AESEncryptString(std::string_view plainString, std::string_view password);
    /// Throws an Error when the text is not Base64 of whole blocks. A wrong password yields garbage, not an error.
    static std::string AESDecryptString(std::string_view encryptedString, std::string_view password);
};

} // namespace wl
