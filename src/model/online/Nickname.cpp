/*
 * Prepares a typed nickname on the device, with Clean dropping unwanted characters and Check then
 * judging the result; neither calls the other, so the caller runs both.
 */
#include "model/online/Nickname.h"

#include "base/Utf8.h"
#include "model/core/Notice.h"
#include "model/online/CSVMgr.h"

namespace wl {
namespace {

// The block of complete syllables. Single letters such as U+3131 lie outside it and are dropped.
constexpr char32_t FirstHangulSyllable = U'\uAC00';
constexpr char32_t LastHangulSyllable = U'\uD7A3';

bool IsAllowed(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= FirstHangulSyllable && c <= LastHangulSyllable);
}

} // namespace

std::string Nickname::Clean(std::string_view typed)
{
    // Decoded first, so that whole characters are judged and not the bytes of a Hangul syllable:
    // "a b!" becomes "ab".
    std::u32string characters = DecodeUtf8(typed);
    std::erase_if(characters, [](char32_t c) { return !IsAllowed(c); });
    return EncodeUtf8(characters);
}

bool Nickname::Check(std::string_view name)
{
    // Emptiness is tested first, so the word filter never gets an empty name.
    if (!name.empty() && !CSVMgr::CheckFilter(name))
        return true;
    Notice::ToastKey(name.empty() ? "Input_Name" : "Nickname_error_01");
    return false;
}

} // namespace wl
