#pragma once

#include "base/Enum.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wl {

/// Whose forms of the Han characters are drawn.
WL_ENUM(FontRegion, Korean, Japanese, ChineseSimplified, ChineseTraditional)

/// A character in the font that has it. It lives as long as the program.
struct Glyph {
    int _Serial = 0;
    char32_t _Character = 0;
    int _Face = 0;
    unsigned _Index = 0; ///< 0 is the box that stands for a character that no font has.
    float _Advance = 0;  ///< In ems.
};

/// A glyph's coverage, top row first.
struct GlyphBitmap {
    int _Width = 0, _Height = 0;
    int _Left = 0, _Top = 0; ///< Its top left corner from the glyph's origin, y up.
    std::vector<std::uint8_t> _Coverage;
};

/// Quicksand Bold with rounded Korean, Japanese and Chinese faces behind it, and Noto Sans CJK behind those, found
/// through fontconfig on first use.
class Fonts {
public:
    /// From the baseline to the optical middle of a line, in ems.
    static constexpr float Midline = 0.35f;

    /// Follows the game's language. Texts laid out earlier keep their forms.
    static void SetRegion(FontRegion region);
    static FontRegion Region();

    /// In the gothic of `region`, which has every character and one weight in every region, or else in the faces of
    /// the game's language.
    static const Glyph& Find(char32_t character, std::optional<FontRegion> region = std::nullopt);
    /// What to add to the first glyph's advance when the second follows it, in ems.
    static float Kerning(const Glyph& first, const Glyph& second);
    /// The glyph at `pixels` to the em, grown by `outline` pixels all round.
    static GlyphBitmap Render(const Glyph& glyph, int pixels, float outline);
};

} // namespace wl
