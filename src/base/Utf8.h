#pragma once

#include <string>
#include <string_view>

/// Between UTF-8, in which all text is held, and characters, in which lengths are counted.
namespace wl {

/// Stands for each byte that is not part of a well-formed character.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);
/// Only A to Z change, whatever the locale.
std::string ToLower(std::string text);

} // namespace wl
