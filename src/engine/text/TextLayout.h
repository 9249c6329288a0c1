#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace wl {

struct Glyph;
struct Picture;

/// A letter or symbol at its place in a layout.
struct PlacedGlyph {
    const Glyph* _Glyph = nullptr; ///< Null for a blank or a symbol.
    const Picture* _Symbol = nullptr;
    Vec2 _Origin{0, 0}; ///< The left end of its baseline.
    float _Advance = 0;
    Color _Color{1, 1, 1, 1};
    float _Scale = 1;    ///< Of the letter against the text's size.
    bool _Coded = false; ///< Its colour comes from a colour code.
};

/// UTF-8 text broken into lines and placed in a box that is centred on the origin. It needs no display.
/// "[RRGGBB]" starts a colour and "[-]" returns to the one before. Make it once and keep it while the text is
/// unchanged.
class TextLayout {
public:
    TextLayout() = default;
    /// A side of `box` that is 0 sets no limit; the text is then aligned about the origin on that axis.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// What the lines take up, and where.
    Vec2 Size() const { return _Bounds._Max - _Bounds._Min; }
    const Rect& Bounds() const { return _Bounds; }
    int LineCount() const { return _LineCount; }
    /// The size after shrinking.
    float FontSize() const { return _FontSize; }
    /// Characters and symbols, blanks included and colour codes not: what a typewriter counts.
    int GlyphCount() const { return static_cast<int>(_Glyphs.size()); }
    /// It does not fit its box, even when wrapped and shrunk as the style allows. It is drawn whole all the same.
    bool IsCut() const { return _Cut; }
    /// Some character is in none of the fonts.
    bool LacksGlyph() const { return _LacksGlyph; }
    /// The middle of a caret that stands before glyph `index`, or after the last one.
    Vec2 Caret(int index) const;

    const std::vector<PlacedGlyph>& Glyphs() const { return _Glyphs; }
    Rect SymbolRect(const PlacedGlyph& symbol) const;
    float Outline() const { return _Outline; }
    Color OutlineColor(const PlacedGlyph& placed) const
    {
        return placed._Coded && _CodedOutlineColor.a > 0 ? _CodedOutlineColor : _OutlineColor;
    }
    bool FadesWhole() const { return _FadeWhole; }

private:
    std::vector<PlacedGlyph> _Glyphs;
    Rect _Bounds{{0, 0}, {0, 0}};
    int _LineCount = 0;
    float _FontSize = 0;
    float _Outline = 0;
    Color _OutlineColor{0, 0, 0, 0};
    Color _CodedOutlineColor{0, 0, 0, 0};
    bool _FadeWhole = false;
    bool _Cut = false;
    bool _LacksGlyph = false;
};

} // namespace wl
