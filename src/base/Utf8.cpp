/*
 * Converts between UTF-8 bytes and code points, replacing what is malformed rather than failing.
 * Counting goes through the decoder, so the two agree on bad input.
 */
#include "base/Utf8.h"

#include <boost/locale/utf.hpp>

#include <iterator>

namespace wl {

namespace utf = boost::locale::utf;

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        const utf::code_point character = utf::utf_traits<char>::decode(at, text.end());
        const bool wellFormed = character != utf::illegal && character != utf::incomplete;
        characters += wellFormed ? static_cast<char32_t>(character) : ReplacementCharacter;
        // The decoder may have read past several bytes, so go on just after the first: E2 82 41
        // gives two replacements, then "A".
        if (!wellFormed)
            at = start + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        utf::utf_traits<char>::encode(utf::is_valid_codepoint(character) ? character : ReplacementCharacter,
                                      std::back_inserter(text));
    return text;
}

int CountCharacters(std::string_view text)
{
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string ToLower(std::string text)
{
    // Bytes of multi-byte characters lie outside A to Z and pass through unchanged.
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

} // namespace wl
