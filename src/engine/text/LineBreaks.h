/// Where a line may end, in the game's six languages.
#pragma once

namespace wl {

bool IsBlank(char32_t character);
/// Han, kana and full-width forms, but not the Korean letters that lie among them.
bool IsWrittenUnspaced(char32_t character);

/// Latin and Korean text breaks between words. Chinese and Japanese break between any two characters, except that
/// closing marks and small kana never start a line, opening marks never end one, and a run of katakana is kept
/// whole like a word.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace wl
