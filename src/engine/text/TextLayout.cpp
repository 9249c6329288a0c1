#include "engine/text/TextLayout.h"

#include "base/Utf8.h"
#include "engine/render/Picture.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <limits>
#include <span>

namespace wl {
namespace {

/// A symbol breaks like a Han character.
constexpr char32_t SymbolCharacter = U'〇';
constexpr std::size_t SymbolDigits = 2;
constexpr float SymbolGap = 0.08f;
/// What rounding may add to a text that was measured to fit, in units.
constexpr float Tolerance = 0.01f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr char32_t Ellipsis = U'…';

/// A character before it has a place; its advance is in ems.
struct Letter {
    char32_t _Character;
    PlacedGlyph _Placed;
};

struct Line {
    std::size_t _First, _End;
    float _Width; ///< In ems, without the blanks at its end.
};

struct Lines {
    std::vector<Line> _Lines;
    float _Width = 0;
    bool _SplitsCompound = false;
    bool _SplitsWord = false;
};

bool TakeColorCode(std::u32string_view& text, std::vector<Color>& colors)
{
    constexpr std::u32string_view Back = U"[-]";
    constexpr std::size_t Digits = 6;
    if (text.starts_with(Back)) {
        if (colors.size() > 1)
            colors.pop_back();
        text.remove_prefix(Back.size());
        return true;
    }
    if (text.size() < Digits + 2 || text[0] != '[' || text[Digits + 1] != ']')
        return false;
    const std::optional<Color> color = Color::Parse(EncodeUtf8(text.substr(1, Digits)));
    if (color) {
        colors.push_back(color->WithAlpha(colors.front().a));
        text.remove_prefix(Digits + 2);
    }
    return color.has_value();
}

const Picture* LeadingSymbol(std::u32string_view text, const std::string& prefix)
{
    const auto isDigit = [&](std::size_t i) { return text[i] >= U'0' && text[i] <= U'9'; };
    if (prefix.empty() || text.size() < SymbolDigits || !isDigit(0) || !isDigit(1))
        return nullptr;
    return Pictures::Get(prefix + EncodeUtf8(text.substr(0, SymbolDigits)));
}

/// Controls, zero-width marks and variation selectors.
bool TakesNoRoom(char32_t c)
{
    return c < U' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::vector<Letter> Parse(std::u32string_view text, const TextStyle& style)
{
    std::vector<Letter> letters;
    std::vector<Color> colors{style._Color};
    while (!text.empty()) {
        if (!style._Literal && TakeColorCode(text, colors))
            continue;
        PlacedGlyph placed{
            ._Symbol = LeadingSymbol(text, style._Symbols), ._Color = colors.back(), ._Coded = colors.size() > 1};
        const char32_t character = placed._Symbol ? SymbolCharacter : text.front();
        text.remove_prefix(placed._Symbol ? SymbolDigits : 1);
        if (placed._Symbol) {
            placed._Advance = placed._Symbol->_Size.x / std::max(placed._Symbol->_Size.y, 1.0f) + SymbolGap;
        } else if (!TakesNoRoom(character)) {
            const Glyph& glyph = Fonts::Find(character, style._Region);
            placed._Glyph = IsBlank(character) ? nullptr : &glyph;
            placed._Advance = glyph._Advance + (placed._Glyph ? style._Tracking : 0);
            if (!letters.empty() && letters.back()._Placed._Glyph)
                letters.back()._Placed._Advance += Fonts::Kerning(*letters.back()._Placed._Glyph, glyph);
        }
        letters.push_back({character, placed});
    }
    return letters;
}

bool IsLatinLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

/// The letters of an amount's unit code, the A of "1.5A", are set smaller than the figures and close up to them, so
/// that the amount reads as a number with its unit rather than as one word. In a percentage, "4.65A%", the code is set
/// as the figures and the sign are, close up too, so that the three read as one amount in one face. Only a code right
/// after the figures of a number that starts a word, or follows an "x", counts. That "x", a count's multiplication
/// sign, is set smaller too, so that a long count such as "x15000" keeps its figures large in a small tile.
void SetUnitsApart(std::vector<Letter>& letters)
{
    // Well above the x-height, so that a C or an S still reads as a capital.
    constexpr float UnitScale = 0.9f;
    constexpr float TimesScale = 0.75f;
    constexpr std::size_t LongestCode = 3;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        // "x 12" too, whose blank then closes up as the sign does.
        const bool spaced = letters[i + 1]._Character == U' ' && i + 2 < letters.size();
        if (letters[i]._Character != U'x' || !IsDigit(letters[i + (spaced ? 2 : 1)]._Character) ||
            (i > 0 && IsLatinLetter(letters[i - 1]._Character)))
            continue;
        letters[i]._Placed._Scale = TimesScale;
        letters[i]._Placed._Advance *= TimesScale;
        if (spaced)
            letters[i + 1]._Placed._Advance *= TimesScale;
    }
    for (std::size_t i = 1; i < letters.size(); ++i) {
        if (!IsDigit(letters[i - 1]._Character) || letters[i]._Character < U'A' || letters[i]._Character > U'Z')
            continue;
        std::size_t start = i - 1;
        while (start > 0 && (IsDigit(letters[start - 1]._Character) || letters[start - 1]._Character == U'.' ||
                             letters[start - 1]._Character == U','))
            --start;
        // The x of "x1.5A" is a multiplication sign, not a word.
        const auto isTimes = [&](std::size_t at) {
            return letters[at]._Character == U'x' && (at == 0 || !IsLatinLetter(letters[at - 1]._Character));
        };
        if (start > 0 && IsLatinLetter(letters[start - 1]._Character) && !isTimes(start - 1))
            continue;
        std::size_t end = i;
        while (end < letters.size() && end - i < LongestCode && letters[end]._Character >= U'A' &&
               letters[end]._Character <= U'Z')
            ++end;
        if (end < letters.size() && (IsLatinLetter(letters[end]._Character) || IsDigit(letters[end]._Character)))
            continue;
        const bool percentage = end < letters.size() && letters[end]._Character == U'%';
        for (std::size_t unit = i; unit < end && !percentage; ++unit) {
            letters[unit]._Placed._Scale = UnitScale;
            letters[unit]._Placed._Advance *= UnitScale;
        }
        i = end;
    }
}

/// How full a line must be to end at a better break than the last one that fits, as shares of its room.
struct Fill {
    float _Clause, _Phrase;
};
/// Lines end between clauses and phrases where one is in reach...
constexpr Fill Tidy{0.4f, 1 / 3.0f};
/// ... unless that takes more lines than when they stop short only for a phrase that leaves them half full.
constexpr Fill Tight{Unlimited, 0.5f};

struct Ending {
    Line _Line;
    bool _StopsShort = false; ///< Before the break that a tight setting would take.
    bool _SplitsCompound = false;
    bool _SplitsWord = false;
};

/// The longest line from `first` that is no wider than `limit` ems and ends at the best break, but at least one letter.
/// A line ends between clauses, or else between phrases rather than between words, where that leaves it `fill` full,
/// and splits a compound only where it has no other break.
Ending NextLine(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, std::size_t first,
                float limit, Fill fill)
{
    Line line{first, first, 0};
    std::optional<Line> clause, phrase, word, compound, within;
    for (float pen = 0; line._End < letters.size(); ++line._End) {
        const Letter& letter = letters[line._End];
        if (letter._Character == U'\n')
            return {{first, line._End + 1, line._Width}};
        if (line._End > first) {
            const LineBreak kind = breaks[line._End];
            if (kind == LineBreak::Clause)
                clause = line;
            if (kind >= LineBreak::Phrase)
                phrase = line;
            if (kind >= LineBreak::Word)
                word = line;
            if (kind >= LineBreak::Compound)
                compound = line;
            if (kind >= LineBreak::Within)
                within = line;
        }
        pen += letter._Placed._Advance;
        if (IsBlank(letter._Character))
            continue;
        if (pen > limit && line._End > first) {
            if (clause && clause->_Width >= limit * fill._Clause)
                return {._Line = *clause, ._StopsShort = clause->_End != phrase->_End};
            if (phrase && (phrase->_End == word->_End || phrase->_Width >= limit * fill._Phrase))
                return {._Line = *phrase,
                        ._StopsShort = phrase->_End != word->_End && phrase->_Width < limit * Tight._Phrase};
            if (word)
                return {*word};
            if (compound)
                return {._Line = *compound, ._SplitsCompound = true};
            return {._Line = within.value_or(line), ._SplitsWord = true};
        }
        line._Width = pen;
    }
    return {line};
}

/// How many lines the text takes from each letter on when set tight, found as they are asked for.
class TightLineCounts {
public:
    TightLineCounts(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float limit)
        : _Letters(letters), _Breaks(breaks), _Limit(limit), _Counts(letters.size() + 1, Unknown)
    {
        _Counts.back() = 0;
    }

    std::size_t From(std::size_t first)
    {
        std::vector<std::size_t> starts;
        std::size_t at = first;
        for (; _Counts[at] == Unknown; at = NextLine(_Letters, _Breaks, at, _Limit, Tight)._Line._End)
            starts.push_back(at);
        for (std::size_t count = _Counts[at]; !starts.empty(); starts.pop_back())
            _Counts[starts.back()] = ++count;
        return _Counts[first];
    }

private:
    static constexpr std::size_t Unknown = std::numeric_limits<std::size_t>::max();
    const std::vector<Letter>& _Letters;
    const std::vector<LineBreak>& _Breaks;
    float _Limit;
    std::vector<std::size_t> _Counts;
};

/// Tidy lines, each set tight where ending it tidily would make the text take more lines than a tight setting.
Lines BreakLines(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, float limit)
{
    Lines lines;
    std::optional<TightLineCounts> tight;
    for (std::size_t first = 0; first < letters.size(); first = lines._Lines.back()._End) {
        Ending ending = NextLine(letters, breaks, first, limit, Tidy);
        if (ending._StopsShort) {
            if (!tight)
                tight.emplace(letters, breaks, limit);
            if (lines._Lines.size() + 1 + tight->From(ending._Line._End) > tight->From(0))
                ending = NextLine(letters, breaks, first, limit, Tight);
        }
        lines._Lines.push_back(ending._Line);
        lines._Width = std::max(lines._Width, ending._Line._Width);
        lines._SplitsCompound = lines._SplitsCompound || ending._SplitsCompound;
        lines._SplitsWord = lines._SplitsWord || ending._SplitsWord;
    }
    return lines;
}

/// Wrapped lines whose last one is short enough to look stray, narrowed as far as their number and whole words and
/// compounds allow, so that the text reads as one block. Japanese in two lines of which the second is much the shorter
/// is evened out too, but only to part between phrases: "仲間4匹それぞれの|元素石が入っています。" rather than a
/// first line filled to the edge. Lines that run `full` only take from the line before a stray last one as much as it
/// needs to stray no more, and keep the rest full.
Lines Balanced(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, Lines lines, bool full)
{
    constexpr float Stray = 0.34f, Uneven = 0.6f;
    constexpr int Steps = 10;
    const std::size_t count = lines._Lines.size();
    if (count < 2)
        return lines;
    const Line& last = lines._Lines.back();
    const bool strays = last._Width < lines._Width * Stray;
    const auto kana = [](const Letter& letter) {
        return letter._Character >= U'\u3041' && letter._Character <= U'\u30FF';
    };
    // Counted in letters, as the eye does: "ねこがいる|「つり」" is even enough, though its quotation marks are narrow.
    const auto lettersIn = [&](const Line& line) {
        return static_cast<float>(std::count_if(letters.begin() + static_cast<std::ptrdiff_t>(line._First),
                                                letters.begin() + static_cast<std::ptrdiff_t>(line._End),
                                                [](const Letter& letter) { return !IsBlank(letter._Character); }));
    };
    const bool evens = !full && !strays && count == 2 && lettersIn(last) < lettersIn(lines._Lines.front()) * Uneven &&
                       std::ranges::any_of(letters, kana);
    if (!strays && !evens)
        return lines;
    // Evening out parts no less well than the break that it replaces: a clause is not traded for a phrase.
    const LineBreak parting = breaks[lines._Lines.front()._End];
    // A letter alone on the last line strays more than a compound parted before its last letters.
    const bool alone = lettersIn(last) == 1;
    // Nor does it part a quoted name: "「まぼろしのオアシス」が|生まれた！" stays as it is.
    const auto quoted = [&](std::size_t at) {
        int depth = 0;
        for (std::size_t i = 0; i < at; ++i)
            depth += letters[i]._Character == U'「' ? 1 : letters[i]._Character == U'」' ? -1 : 0;
        return depth > 0;
    };
    // Nor does it leave a word of spaced text alone on a line above the last, where the wider setting did not:
    // "Naikkan Serangan|10 kali" rather than "Naikkan|Serangan 10 kali".
    const bool spaced = std::ranges::any_of(letters, [](const Letter& letter) { return IsBlank(letter._Character); });
    const auto lonely = [&](const Lines& set) {
        return spaced && std::any_of(set._Lines.begin(), set._Lines.end() - 1, [&](const Line& line) {
                   int words = 0;
                   for (std::size_t i = line._First; i < line._End; ++i)
                       if (!IsBlank(letters[i]._Character) && (i == line._First || IsBlank(letters[i - 1]._Character)))
                           ++words;
                   return words < 2;
               });
    };
    const bool lonelyBefore = lonely(lines);
    // The least break at which the narrower lines may end.
    LineBreak least = LineBreak::Never;
    const auto keeps = [&](const Lines& narrower) {
        const std::size_t parts = narrower._Lines.front()._End;
        const auto ends = std::span(narrower._Lines).first(narrower._Lines.size() - 1);
        return narrower._Lines.size() == count && (lines._SplitsWord || !narrower._SplitsWord) &&
               (alone || lines._SplitsCompound || !narrower._SplitsCompound) &&
               (!evens || (breaks[parts] >= std::max(LineBreak::Phrase, parting) && !quoted(parts))) &&
               std::ranges::all_of(ends, [&](const Line& line) { return breaks[line._End] >= least; }) &&
               (lonelyBefore || !lonely(narrower));
    };
    const auto narrowest = [&] {
        float fits = lines._Width, fails = lines._Width / static_cast<float>(count);
        for (int step = 0; step < Steps; ++step) {
            const float middle = (fits + fails) / 2;
            (keeps(BreakLines(letters, breaks, middle)) ? fits : fails) = middle;
        }
        return fits;
    };
    // A stray line is evened out between clauses, or else between phrases, where that leaves none stray:
    // "一起来吧！码头 还有位置，|星星也还多着呢。" rather than "…码头还有|位置，…", "동료 능력의 지속 시간을|6시간
    // 늘립니다." rather than "…지속|시간을…".
    float fits = lines._Width;
    for (const LineBreak tier : {LineBreak::Clause, LineBreak::Phrase, LineBreak::Never}) {
        if (!strays && tier != LineBreak::Never)
            continue;
        least = tier;
        fits = narrowest();
        const Lines even = BreakLines(letters, breaks, fits);
        if (tier == LineBreak::Never || (keeps(even) && even._Lines.back()._Width >= even._Width * Stray))
            break;
    }
    Lines narrower = BreakLines(letters, breaks, fits);
    if (!keeps(narrower))
        return lines;
    if (!full)
        return narrower;
    // From the even block back out towards full lines, for as long as the last line does not stray.
    const auto holds = [&](const Lines& wider) {
        return keeps(wider) && wider._Lines.back()._Width >= wider._Width * Stray;
    };
    if (!holds(narrower))
        return lines;
    float wide = lines._Width;
    for (int step = 0; step < Steps; ++step) {
        const float middle = (fits + wide) / 2;
        (holds(BreakLines(letters, breaks, middle)) ? fits : wide) = middle;
    }
    return BreakLines(letters, breaks, fits);
}

/// `Balanced` for each paragraph on its own, so that the long line of one does not keep a short last line of the next
/// as wide as itself.
Lines BalancedParagraphs(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks, const Lines& lines,
                         bool full)
{
    const auto endsParagraph = [&](const Line& line) {
        return line._End > line._First && letters[line._End - 1]._Character == U'\n';
    };
    if (std::ranges::none_of(lines._Lines, endsParagraph))
        return Balanced(letters, breaks, lines, full);
    const auto blank = [&] {
        Lines none = lines;
        none._Lines.clear();
        none._Width = 0;
        return none;
    };
    Lines whole = blank();
    const std::size_t count = lines._Lines.size();
    for (std::size_t begin = 0; begin < count;) {
        std::size_t end = begin;
        while (end + 1 < count && !endsParagraph(lines._Lines[end]))
            ++end;
        ++end;
        const std::size_t first = lines._Lines[begin]._First;
        const auto from = static_cast<std::ptrdiff_t>(first);
        const auto to = static_cast<std::ptrdiff_t>(lines._Lines[end - 1]._End);
        const std::vector<Letter> part(letters.begin() + from, letters.begin() + to);
        const std::vector<LineBreak> partBreaks(breaks.begin() + from, breaks.begin() + to);
        Lines paragraph = blank();
        for (std::size_t at = begin; at < end; ++at) {
            const Line& line = lines._Lines[at];
            paragraph._Lines.push_back({line._First - first, line._End - first, line._Width});
            paragraph._Width = std::max(paragraph._Width, line._Width);
        }
        paragraph = Balanced(part, partBreaks, paragraph, full);
        for (const Line& line : paragraph._Lines)
            whole._Lines.push_back({line._First + first, line._End + first, line._Width});
        whole._Width = std::max(whole._Width, paragraph._Width);
        whole._SplitsCompound = whole._SplitsCompound || paragraph._SplitsCompound;
        whole._SplitsWord = whole._SplitsWord || paragraph._SplitsWord;
        begin = end;
    }
    return whole;
}

/// Drops letters from the end until what is left, with "…", is no wider than `limit` ems.
void Ellipsize(std::vector<Letter>& letters, float limit)
{
    const Glyph& glyph = Fonts::Find(Ellipsis);
    Letter ellipsis{Ellipsis, {._Glyph = &glyph, ._Advance = glyph._Advance}};
    float width = ellipsis._Placed._Advance;
    std::size_t kept = 0;
    while (kept < letters.size() && width + letters[kept]._Placed._Advance <= limit)
        width += letters[kept++]._Placed._Advance;
    while (kept > 0 && IsBlank(letters[kept - 1]._Character))
        --kept;
    ellipsis._Placed._Color = kept > 0 ? letters[kept - 1]._Placed._Color : letters.front()._Placed._Color;
    letters.resize(kept);
    letters.push_back(ellipsis);
}

/// The space above the first line and below the last may lie outside the room.
bool Fits(const Lines& lines, float size, const TextStyle& style, Vec2 room)
{
    const float height = 1 + (std::ssize(lines._Lines) - 1) * style._LineHeight;
    return lines._Lines.empty() || (lines._Width * size <= room.x && height * size <= room.y);
}

/// The size of a caption on a control, and its lines, if it can keep to one line at its size or a smaller one of
/// `_Steps`, or else to two that keep their words and leave room above and below: the size is the largest that does.
std::optional<float> FitCaption(const std::vector<Letter>& letters, const std::vector<LineBreak>& breaks,
                                const TextStyle& style, Vec2 room, float smallest, Lines& lines)
{
    // Two lines that touch the control's top and bottom read as one crammed block.
    constexpr float TwoLineRoom = 0.8f;
    constexpr std::size_t MostLines = 2;
    std::vector<float> sizes{style._Size};
    for (auto step = style._Steps.rbegin(); step != style._Steps.rend(); ++step)
        if (*step < sizes.back() && *step > smallest)
            sizes.push_back(*step);
    if (smallest < sizes.back())
        sizes.push_back(smallest);
    lines = BreakLines(letters, breaks, Unlimited);
    for (const float size : sizes)
        if (Fits(lines, size, style, room))
            return size;
    if (!style._Wrap)
        return std::nullopt;
    for (const float size : sizes) {
        lines = BreakLines(letters, breaks, room.x / size);
        if (lines._Lines.size() <= MostLines && !lines._SplitsWord &&
            Fits(lines, size, style, {room.x, room.y * TwoLineRoom}))
            return size;
    }
    return std::nullopt;
}

/// Where something of that length starts in a box about the origin, if it keeps to the low end (0), the middle (1) or
/// the high end (2).
float AlignedStart(float length, float box, int alignment)
{
    return -box / 2 + (box - length) * alignment / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _FontSize(std::max(style._Size, 1.0f)), _OutlineColor(style._OutlineColor),
      _CodedOutlineColor(style._CodedOutlineColor), _FadeWhole(style._FadeWhole)
{
    constexpr float ShrinkStep = 0.96f;
    std::vector<Letter> letters = Parse(DecodeUtf8(text), style);
    if (!style._Literal)
        SetUnitsApart(letters);
    std::u32string characters;
    for (const Letter& letter : letters)
        characters += letter._Character;
    const std::vector<LineBreak> breaks =
        style._Wrap ? FindLineBreaks(characters) : std::vector<LineBreak>(letters.size());
    const Vec2 room(box.x > 0 ? box.x + Tolerance : Unlimited, box.y > 0 ? box.y + Tolerance : Unlimited);
    const float fullSize = _FontSize, smallest = style._Shrink ? std::clamp(style._MinSize, 1.0f, fullSize) : fullSize;
    const auto breakAt = [&](float size) {
        return BreakLines(letters, breaks, style._Wrap ? room.x / size : Unlimited);
    };

    Lines lines;
    const std::optional<float> captionSize =
        style._Steps.empty() ? std::nullopt : FitCaption(letters, breaks, style, room, smallest, lines);
    if (captionSize) {
        _FontSize = *captionSize;
    } else {
        // A little shrinking looks better than a split word, but a word that is far too long is split at full size.
        constexpr float SmallestForWholeWords = 0.75f;
        const bool keepsWords = !breakAt(std::max(smallest, fullSize * SmallestForWholeWords))._SplitsWord;
        lines = breakAt(_FontSize);
        while (_FontSize > smallest && (!Fits(lines, _FontSize, style, room) || (keepsWords && lines._SplitsWord))) {
            _FontSize = std::max(smallest, _FontSize * ShrinkStep);
            lines = breakAt(_FontSize);
        }
        // A caption that can keep neither to one line nor to two ends in "…", when it may, at the smallest size.
        if (!Fits(lines, _FontSize, style, room) && style._Ellipsis && !style._Steps.empty()) {
            _FontSize = smallest;
            lines = BreakLines(letters, breaks, Unlimited);
        }
    }
    _Cut = !Fits(lines, _FontSize, style, room);
    if (_Cut && style._Ellipsis && (!style._Wrap || !style._Steps.empty()) && lines._Lines.size() == 1 &&
        lines._Width * _FontSize > room.x) {
        Ellipsize(letters, room.x / _FontSize);
        lines = BreakLines(letters, breaks, Unlimited);
        _Cut = !Fits(lines, _FontSize, style, room);
    }
    if (style._Wrap && !_Cut)
        lines = BalancedParagraphs(letters, breaks, lines, !style._Balance);
    _Outline = style._Outline * _FontSize / fullSize;
    _LineCount = static_cast<int>(lines._Lines.size());

    const float lineHeight = style._LineHeight * _FontSize;
    const Vec2 size(lines._Width * _FontSize, std::max(_LineCount, 1) * lineHeight);
    const bool overflows = box.y > 0 && size.y > box.y && !_Cut;
    const float top = -AlignedStart(size.y, box.y, static_cast<int>(overflows ? TextVAlign::Middle : style._VAlign));
    const float left = AlignedStart(size.x, box.x, static_cast<int>(style._Align));
    _Bounds = {{left, top - size.y}, {left + size.x, top}};

    float baseline = top - lineHeight / 2 - Fonts::Midline * _FontSize;
    _Glyphs.reserve(letters.size());
    for (const Line& line : lines._Lines) {
        float pen = AlignedStart(line._Width * _FontSize, box.x, static_cast<int>(style._Align));
        for (std::size_t i = line._First; i < line._End; ++i) {
            PlacedGlyph& placed = _Glyphs.emplace_back(letters[i]._Placed);
            placed._Origin = {pen, baseline};
            placed._Advance *= _FontSize;
            pen += placed._Advance;
            _LacksGlyph = _LacksGlyph || (placed._Glyph && placed._Glyph->_Index == 0);
        }
        baseline -= lineHeight;
    }
}

Vec2 TextLayout::Caret(int index) const
{
    if (_Glyphs.empty())
        return _Bounds.Centre();
    const PlacedGlyph& glyph = _Glyphs[std::clamp(index, 0, GlyphCount() - 1)];
    return glyph._Origin + Vec2(index >= GlyphCount() ? glyph._Advance : 0, Fonts::Midline * _FontSize);
}

Rect TextLayout::SymbolRect(const PlacedGlyph& symbol) const
{
    return Rect::Around(symbol._Origin + Vec2(symbol._Advance / 2, Fonts::Midline * _FontSize),
                        {symbol._Advance - SymbolGap * _FontSize, _FontSize});
}

} // namespace wl
