#include "engine/text/LineBreaks.h"

#include "base/Log.h"
#include "engine/text/Fonts.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace wl {
namespace {

bool Within(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

/// Katakana and the long-vowel mark. A run of them is a loan word, which the dictionary may not know but which is kept
/// whole all the same.
bool IsKatakana(char32_t c)
{
    return Within(c, 0x30A1, 0x30FA) || Within(c, 0x30FC, 0x30FE) || Within(c, 0xFF66, 0xFF9F);
}

bool IsHiragana(char32_t c)
{
    return Within(c, 0x3041, 0x309F);
}

bool IsKanji(char32_t c)
{
    return Within(c, 0x4E00, 0x9FFF) || Within(c, 0x3400, 0x4DBF) || Within(c, 0xF900, 0xFAFF) ||
           Within(c, 0x20000, 0x3FFFF) || c == U'々';
}

bool JoinsKanji(char32_t c)
{
    return IsKanji(c) || IsKatakana(c);
}

/// Whether the words [start, middle) and [middle, end) are one: a kanji word of one character is a suffix of the kanji
/// or katakana word before it ("変更|後", "天秤|座"), or else a prefix of the one after it ("再|変更", "全|ステージ"),
/// which the dictionary does not know as one word. It leans on one side only: "経験値|獲得量".
bool IsAffixed(std::u32string_view text, std::size_t start, std::size_t middle, std::size_t end)
{
    const auto single = [&](std::size_t from, std::size_t to) { return to - from == 1 && IsKanji(text[from]); };
    if (single(middle, end) && JoinsKanji(text[middle - 1]))
        return true;
    return single(start, middle) && JoinsKanji(text[middle]) && (start == 0 || !JoinsKanji(text[start - 1]));
}

bool IsFigure(char32_t c)
{
    return Within(c, U'0', U'9') || Within(c, U'０', U'９');
}

/// Blanks and the marks that end a clause, after which a phrase starts even with a particle.
bool EndsClause(char32_t c)
{
    return IsBlank(c) || std::u32string_view(U"、。，．！？!?,.:;：；…").find(c) != std::u32string_view::npos;
}

/// Kana that end the stem of a verb inside a compound word, not a phrase: "受け|取る", "取り|消す". The "く" and "い"
/// of adjectives, and the particles, end a phrase ("早く|釣れる", "魚を|釣る"), and are not among them.
bool EndsStem(char32_t c)
{
    return std::u32string_view(U"きけりちみめえせびぎ").find(c) != std::u32string_view::npos;
}

/// Kana that end a verb or an adjective, which describes the word after it rather than joining it.
bool EndsInflection(char32_t c)
{
    return std::u32string_view(U"たいるくなてうす").find(c) != std::u32string_view::npos;
}

/// "お" and "ご", which make the word after them polite.
bool IsHonorific(char32_t c)
{
    return c == U'お' || c == U'ご';
}

/// The particles that end a Japanese phrase, as the dictionary parts them from the word before them.
bool IsParticle(std::u32string_view word)
{
    static constexpr std::u32string_view Particles[] = {
        U"が",   U"を",   U"に",   U"は",   U"へ",   U"と",   U"で",   U"も",   U"や",   U"の",     U"か",
        U"から", U"まで", U"より", U"ので", U"のに", U"けど", U"ずつ", U"だけ", U"ほど", U"など",   U"しか",
        U"では", U"には", U"とは", U"でも", U"にも", U"とも", U"への", U"での", U"との", U"からの", U"までの"};
    return std::ranges::find(Particles, word) != std::end(Particles);
}

/// The words of a Japanese text, from where each starts to where the next does, and which of them are particles. The
/// dictionary parts a kana word that it does not know into single letters, which a particle never follows: the "は"
/// of "こ|は|く" is none.
class JapaneseWords {
public:
    JapaneseWords(std::u32string_view text, const std::vector<std::size_t>& starts)
        : _Text(text), _Starts(starts), _Particles(starts.size() - 1, false)
    {
        for (std::size_t w = 1; w < _Particles.size(); ++w) {
            const bool afterLetter = Length(w - 1) == 1 && IsHiragana(_Text[_Starts[w - 1]]);
            // No particle follows "が" or "を": the "も" of "が|もらえる" starts a word. A "か" right after kanji ends
            // its stem: "吹かれた".
            const bool follows = _Particles[w - 1] ? Word(w - 1) != U"が" && Word(w - 1) != U"を" : !afterLetter;
            const char32_t before = _Text[_Starts[w] - 1];
            _Particles[w] = IsParticle(Word(w)) && !EndsClause(before) && follows &&
                            (Word(w) != U"か" || !IsKanji(before)) && !StartsUnknownWord(w);
        }
    }

    /// How well a line ends before word `w`, which the line rules allow.
    LineBreak Before(std::size_t w) const
    {
        const std::size_t at = _Starts[w];
        const char32_t before = _Text[at - 1], after = _Text[at];
        const std::u32string_view word = Word(w);
        if (!IsHiragana(after)) {
            // A figure is one with the word that it counts or names, before or after it: "24|時間", "ネコレベル|15".
            if ((JoinsKanji(before) && JoinsKanji(after)) || ((IsFigure(before) || before == U'%') && IsKanji(after)) ||
                (JoinsKanji(before) && IsFigure(after)))
                return LineBreak::Compound;
            // A kana noun and the loan word after it are one compound: "やけど|ダメージ". A verb or an adjective that
            // ends in its inflection ("ためた|マイレージ") only describes the word after it.
            const std::u32string_view last = Word(w - 1);
            const bool kanaNoun = IsKatakana(after) && IsHiragana(last.front()) && !_Particles[w - 1] &&
                                  !IsParticle(last) && !EndsInflection(before);
            const bool inVerb = IsKanji(after) && at >= 2 && IsKanji(_Text[at - 2]) && EndsStem(before);
            if (kanaNoun)
                return LineBreak::Compound;
            if (inVerb)
                return LineBreak::Compound;
            const bool inTe = last == U"て" || last.ends_with(U"って") || last.ends_with(U"んで");
            return EndsClause(before) || inTe ? LineBreak::Clause : LineBreak::Phrase;
        }
        if (EndsClause(before))
            return LineBreak::Clause;
        if (_Particles[w - 1] && !_Particles[w])
            return LineBreak::Phrase;
        // A polite noun starts a phrase of its own: "あたたかい|お茶".
        if (IsHonorific(after) && at + 1 < _Text.size() && IsKanji(_Text[at + 1]))
            return LineBreak::Phrase;
        if (_Particles[w] || IsParticle(word))
            return LineBreak::Compound;
        // A noun and the "する" that makes it a verb ("合成|しました", "タップ|して"), a verb in "て" and the verb that
        // helps it ("して|います"), and "ながら" and "ください" may part; particles and okurigana stay with their word.
        const bool afterNoun = IsKatakana(before) || (IsKanji(before) && at >= 2 && IsKanji(_Text[at - 2]));
        const bool isSuru =
            std::u32string_view(U"しすさせ").find(after) != std::u32string_view::npos || word.starts_with(U"でき");
        const bool helps =
            before == U'て' || before == U'で' || word.starts_with(U"ながら") || word.starts_with(U"くだ");
        return (afterNoun && isSuru) || helps ? LineBreak::Word : LineBreak::Compound;
    }

private:
    /// A particle before a lone kana is rather the start of a word that the dictionary does not know: "も|ら|えます".
    bool StartsUnknownWord(std::size_t w) const
    {
        return w + 1 < _Particles.size() && Length(w + 1) == 1 && IsHiragana(_Text[_Starts[w + 1]]) &&
               !IsParticle(Word(w + 1));
    }

    std::size_t Length(std::size_t w) const { return _Starts[w + 1] - _Starts[w]; }
    std::u32string_view Word(std::size_t w) const { return _Text.substr(_Starts[w], Length(w)); }

    std::u32string_view _Text;
    const std::vector<std::size_t>& _Starts;
    std::vector<bool> _Particles;
};

bool IsLatinLetter(char32_t c)
{
    return Within(c, U'a', U'z') || Within(c, U'A', U'Z') || Within(c, 0xC0, 0x24F);
}

bool IsHangulSyllable(char32_t c)
{
    return Within(c, 0xAC00, 0xD7A3);
}

/// Whether a Korean word ends its phrase: with a particle or an ending, as "고양이가", "낚을", "올리면", "줍니다",
/// rather than a noun or an adverb that leans on the word after it ("화상 피해", "동료 탭", "더 빨리"). A syllable that
/// closes on ㄴ or ㄹ ends the modifiers and the particles "은", "는", "을" and "를".
bool EndsKoreanPhrase(char32_t last)
{
    constexpr int Finals = 28, FinalN = 4, FinalL = 8;
    const int final = static_cast<int>(last - 0xAC00) % Finals;
    return final == FinalN || final == FinalL ||
           std::u32string_view(U"이가의에도로와과만께서게고면며지요다니어아여야나해죠까네든랑라자").find(last) !=
               std::u32string_view::npos;
}

/// Whether the Korean word that ends just before `end` is a determiner, which leans on the noun after it as an
/// adjective does: "이 선물을", "새 콘텐츠", "모든 보상".
bool IsKoreanDeterminer(std::u32string_view text, std::size_t end)
{
    static constexpr std::u32string_view Determiners[] = {
        U"이",   U"그",   U"저",   U"새",   U"각",   U"첫",   U"온",   U"옛",   U"헌",   U"매",   U"몇", U"모든",
        U"여러", U"어느", U"무슨", U"이런", U"그런", U"저런", U"어떤", U"온갖", U"갖은", U"다른", U"딴"};
    std::size_t start = end;
    while (start > 0 && IsHangulSyllable(text[start - 1]))
        --start;
    if (start > 0 && !IsBlank(text[start - 1]))
        return false;
    return std::ranges::find(Determiners, text.substr(start, end - start)) != std::end(Determiners);
}

/// One of each iterator a thread, since they are slow to make and keep the text that they were last given.
struct Iterators {
    std::unique_ptr<icu::BreakIterator> _Lines, _Words;

    Iterators()
    {
        UErrorCode status = U_ZERO_ERROR;
        _Lines.reset(icu::BreakIterator::createLineInstance(icu::Locale("und@lb=strict"), status));
        _Words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !_Lines || !_Words)
            throw Error("cannot load the line breaking rules: {}", u_errorName(status));
    }
};

/// Marks with `mark` each character that starts a segment of `iterator`, given where each UTF-16 unit's character is.
template <class Mark>
void ForEachBoundary(icu::BreakIterator& iterator, const std::vector<int>& characterAt, Mark mark)
{
    for (std::int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next())
        if (at < std::ssize(characterAt) && characterAt[at] >= 0)
            mark(static_cast<std::size_t>(characterAt[at]));
}

} // namespace

bool IsWrittenUnspaced(char32_t c)
{
    return (Within(c, 0x2E80, 0x9FFF) && !Within(c, 0x3130, 0x318F)) || Within(c, 0xF900, 0xFAFF) ||
           Within(c, 0xFF00, 0xFF9F) || Within(c, 0x20000, 0x3FFFF);
}

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\u3000';
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text)
{
    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    if (text.size() < 2)
        return breaks;
    icu::UnicodeString utf16;
    std::vector<int> characterAt; // By UTF-16 unit: the character that starts there, or -1 in a character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        utf16.append(static_cast<UChar32>(text[i]));
        characterAt.resize(static_cast<std::size_t>(utf16.length()), -1);
        characterAt[characterAt.size() - (U_IS_SUPPLEMENTARY(text[i]) ? 2 : 1)] = static_cast<int>(i);
    }

    thread_local Iterators iterators;
    iterators._Lines->setText(utf16);
    ForEachBoundary(*iterators._Lines, characterAt, [&](std::size_t i) { breaks[i] = LineBreak::Within; });
    iterators._Words->setText(utf16);
    std::vector<std::size_t> words{0};
    ForEachBoundary(*iterators._Words, characterAt, [&](std::size_t i) { words.push_back(i); });
    words.push_back(text.size());
    // A label of kanji alone may be Japanese too.
    const bool japanese = Fonts::Region() == FontRegion::Japanese ||
                          std::ranges::any_of(text, [](char32_t c) { return IsHiragana(c) || IsKatakana(c); });
    std::optional<JapaneseWords> japaneseWords;
    if (japanese)
        japaneseWords.emplace(text, words);
    for (std::size_t w = 1; w + 1 < words.size(); ++w) {
        const std::size_t i = words[w];
        if (breaks[i] == LineBreak::Never || (IsKatakana(text[i - 1]) && IsKatakana(text[i])))
            continue;
        if (japanese && IsAffixed(text, words[w - 1], i, words[w + 1]))
            continue;
        // An honorific prefix starts the word after it: "まばゆい|おひつじ", not "まばゆいお|ひつじ".
        if (i - words[w - 1] == 1 && IsHonorific(text[i - 1]))
            continue;
        // Spaced text ends a clause at a blank after its mark: "the pier!|A gift", "1,000A,|1C is".
        // Chinese ends one right after its mark: "码头还有位置，|星星".
        const bool afterClause = (i >= 2 && IsBlank(text[i - 1]) && !IsBlank(text[i - 2]) && EndsClause(text[i - 2])) ||
                                 (IsWrittenUnspaced(text[i - 1]) && EndsClause(text[i - 1]));
        // Words joined by a hyphen are one: "masing-masing", "Berang-berang", and so is a range: "A–Z", "0–9". They
        // part there only where the whole would not fit on the line.
        const auto ranges = [](char32_t c) { return IsLatinLetter(c) || (c >= U'0' && c <= U'9'); };
        if (i >= 2 && ((text[i - 1] == U'-' && IsLatinLetter(text[i - 2]) && IsLatinLetter(text[i])) ||
                       (text[i - 1] == U'\u2013' && ranges(text[i - 2]) && ranges(text[i])))) {
            breaks[i] = LineBreak::Compound;
            continue;
        }
        const bool inKoreanPhrase = i >= 2 && IsBlank(text[i - 1]) && IsHangulSyllable(text[i - 2]) &&
                                    IsHangulSyllable(text[i]) &&
                                    (!EndsKoreanPhrase(text[i - 2]) || IsKoreanDeterminer(text, i - 1));
        breaks[i] = japaneseWords    ? japaneseWords->Before(w)
                    : afterClause    ? LineBreak::Clause
                    : inKoreanPhrase ? LineBreak::Word
                                     : LineBreak::Phrase;
    }
    // Korean parts its words at blanks alone: a run of letters, figures and marks ("430%의", "(으)로") is one word,
    // split only where it is too long for its line. Chinese or Japanese among it keeps its own breaks.
    const bool korean = std::ranges::any_of(text, IsHangulSyllable);
    for (std::size_t i = 1; korean && i < text.size(); ++i)
        if (breaks[i] > LineBreak::Within && !IsBlank(text[i - 1]) && !IsWrittenUnspaced(text[i - 1]) &&
            !IsWrittenUnspaced(text[i]))
            breaks[i] = LineBreak::Within;
    // A zero-width space marks where a Chinese name built of parts may part: "璀璨\u200B白羊座\u200B搭钩". From the
    // word before a mark to the end of the Han after it, the line parts at the marks alone, or inside a part where no
    // mark fits.
    constexpr char32_t Mark = 0x200B;
    for (std::size_t m = text.find(Mark); m != std::u32string_view::npos; m = text.find(Mark, m + 1)) {
        const auto word = std::ranges::upper_bound(words, m - std::min<std::size_t>(m, 1));
        std::size_t from = word == words.begin() ? 0 : *std::prev(word), to = m + 1;
        while (to < text.size() && IsKanji(text[to]))
            ++to;
        for (std::size_t i = from + 1; i < to; ++i)
            if (breaks[i] > LineBreak::Within && i != m + 1)
                breaks[i] = LineBreak::Within;
        if (to > m + 1 && breaks[m + 1] != LineBreak::Never)
            breaks[m + 1] = std::max(breaks[m + 1], LineBreak::Phrase);
    }
    // They keep a reference to the text, which lives only as long as this call.
    static const icu::UnicodeString Nothing;
    iterators._Lines->setText(Nothing);
    iterators._Words->setText(Nothing);
    return breaks;
}

} // namespace wl
