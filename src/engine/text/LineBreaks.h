/// Where a line may end, in the game's six languages.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wl {

bool IsBlank(char32_t character);
/// Han, kana and full-width forms, but not the Korean letters that lie among them.
bool IsWrittenUnspaced(char32_t character);

/// How well a line ends before a character, from worst to best.
enum class LineBreak : std::uint8_t {
    Never,  ///< The line rules forbid it: a closing mark or a small kana would start the next line, an opening mark end
            ///< this one.
    Within, ///< Inside a word: between Korean letters, in a run of katakana, in a Chinese or Japanese word.
    Compound, ///< Between the words of a Japanese compound, a run of kanji and katakana ("放置|報酬"), between a
              ///< figure and its counter or its verb ("24|時間", "60%|減る"), or a word and the figure that it names
              ///< ("レベル|15"): only where the whole would not fit on the line.
    Word, ///< Between Japanese words of one phrase, before the kana that ends it: "し|ながら"; between Korean words
          ///< of one phrase, after a noun or an adverb: "화상|피해를".
    Phrase, ///< Between words, or between the phrases of Japanese.
    Clause, ///< Between clauses: after a stop or a comma, the blank after one in spaced text, or a Japanese verb in
            ///< "て" that ends one ("して|報酬を").
};

/// The line break before each character of `text`; the first is `Never`. The rules are the strict ones of Unicode's
/// line breaking; Chinese and Japanese words are found in a dictionary. A Japanese phrase runs from a word that does
/// not start with hiragana to the next, after its particles and okurigana: "星を|見つけて|ね". A particle after a
/// figure or a closing mark stays with it, a one-kana stem between kanji joins them ("受け取る"), an honorific "お" or
/// "ご" is never parted from the word after it, nor a one-kanji prefix or suffix from its word.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

} // namespace wl
