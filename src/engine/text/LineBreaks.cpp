#include "engine/text/LineBreaks.h"

#include <string_view>

namespace wl {
namespace {

constexpr std::u32string_view NeverFirst = U"!%),.:;?]}~’”…‥、。々〉》」』】〕〜・ー！％），．：；？］｝～"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([{‘“〈《「『【〔（［｛";

bool Within(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

} // namespace

bool IsWrittenUnspaced(char32_t c)
{
    return (Within(c, 0x2E80, 0x9FFF) && !Within(c, 0x3130, 0x318F)) || Within(c, 0xF900, 0xFAFF) ||
           Within(c, 0xFF00, 0xFF9F) || Within(c, 0x20000, 0x3FFFF);
}

namespace {

/// Katakana and the long-vowel mark. A run of them is a loan word, which is kept whole like a word in spaces.
bool IsKatakana(char32_t c)
{
    return Within(c, 0x30A1, 0x30FA) || Within(c, 0x30FC, 0x30FE) || Within(c, 0xFF66, 0xFF9F);
}

} // namespace

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsBlank(after))
        return false;
    if (IsBlank(before))
        return true;
    if (before == U'-')
        return Within(after, U'a', U'z') || Within(after, U'A', U'Z');
    if (IsKatakana(before) && IsKatakana(after))
        return false;
    return (IsWrittenUnspaced(before) || IsWrittenUnspaced(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

} // namespace wl
