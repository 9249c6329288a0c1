#pragma once

#include "engine/Math.h"
#include "engine/text/Fonts.h"

#include <string>
#include <vector>

namespace wl {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextStyle {
    float _Size = 24; ///< The em, in units.
    Color _Color{1, 1, 1, 1};
    float _Outline =
        0; ///< How far the outline reaches beyond the letters, in units; about an eighth of the size looks right.
    Color _OutlineColor{0x23 / 255.f, 0x20 / 255.f, 0x4A / 255.f, 1};
    /// If opaque, the outline of letters set in a colour code: a light rim that makes a dark code, such as a rank's
    /// red on the night, read as a badge.
    Color _CodedOutlineColor{0, 0, 0, 0};
    /// The outline fades as the letters do, rather than faster: for a figure that fades over art, where letters
    /// without their ink go pale and unreadable before they are gone.
    bool _FadeWhole = false;
    TextAlign _Align = TextAlign::Center;
    TextVAlign _VAlign = TextVAlign::Middle;
    float _LineHeight = 1.25f; ///< From baseline to baseline, in ems.
    /// Added to each letter's advance, in ems: a little less than none sets a long count close, as a tile needs.
    float _Tracking = 0;
    bool _Wrap = false;
    bool _Shrink = true;    ///< Lowers the size, as far as `_MinSize`, until the text fits its box.
    float _MinSize = 18;    ///< The smallest type that reads on a phone held at arm's length.
    bool _Ellipsis = false; ///< A line that is still too long when shrunk ends in "…" where it is cut, as a preview.
    /// Wrapped lines whose last one would stray are narrowed into one block. Off for running text in a wide box, which
    /// fills its lines rather than leave the box's far side empty, and gives a stray last line only what it needs.
    bool _Balance = true;
    /// The type scale, smallest first. If given, the text is a caption on a control: rather than wrap and shrink
    /// smoothly, it keeps to one line while a size of the scale (or `_MinSize`) lets it, and only then takes two.
    std::vector<float> _Steps;
    bool _Literal = false; ///< Colour codes are shown as typed: for what other players wrote.
    /// Set in this region's gothic and Han forms whatever the game's language: for the names of languages, which then
    /// share one weight in a list.
    std::optional<FontRegion> _Region;
    /// If set, each pair of digits draws the picture of this name followed by the pair, `_Size` high:
    /// with "UI/arrow_", the text "7041" draws "UI/arrow_70" and "UI/arrow_41".
    std::string _Symbols;
};

} // namespace wl
