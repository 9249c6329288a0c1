#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace wl {

class Atlas;
class DrawList;
class TextLayout;
struct GlyphStamp;
struct Picture;
struct PlacedGlyph;

/// Which part of a picture a fill amount below 1 leaves.
enum class Fill {
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// How a picture is drawn.
struct Paint {
    Color _Tint{1, 1, 1, 1};
    bool _FlipX = false;
    bool _FlipY = false;
    bool _Grey = false;
    bool _Silhouette = false; ///< Only its solid shape, in the tint.
    bool _Additive = false;
    bool _Sliced = true; ///< False stretches a nine-slice picture like any other.
    Fill _Fill = Fill::Horizontal;
    bool _FillReversed = false; ///< From the right, from the top, or anticlockwise.
    float _FillAmount = 1;
};

/// One cross-section of a strip: where the picture's bottom and top edges lie at a fraction of its width.
struct StripRib {
    Vec2 _Bottom;
    Vec2 _Top;
    float _Along = 0;
};

/// Takes a frame's drawing, back to front. Every transform leads to screen units: 720 x 1280, origin at the centre, y
/// up. Callers need not cull or sort: what is clipped or covered is dropped, and the rest goes out in a few batches.
class Canvas {
public:
    static constexpr int AllGlyphs = std::numeric_limits<int>::max();

    Canvas(Atlas& atlas, DrawList& list);

    /// Stretches the picture over `rect`. Nine-slice borders shrink together where the rect is too small for them.
    void DrawPicture(const Picture& picture, const Rect& rect, const Affine& transform, const Paint& paint = {});
    /// Bends the picture along two or more ribs, from its left edge (`_Along` 0) to its right edge (1).
    /// Of the paint, the tint, grey, silhouette and additive apply.
    void DrawStrip(const Picture& picture, std::span<const StripRib> ribs, const Affine& transform,
                   const Paint& paint = {});

    void DrawRect(const Rect& rect, const Affine& transform, Color color);
    void DrawGradient(const Rect& rect, const Affine& transform, Color top, Color bottom);
    /// A line with smooth edges; its width scales with the transform.
    void DrawPolyline(std::span<const Vec2> points, float width, const Affine& transform, Color color);

    /// Draws the first `glyphCount` glyphs. The layout's box is centred on the transform's origin.
    /// `tint` multiplies every colour of the text, so a fade needs no new layout.
    void DrawText(const TextLayout& text, const Affine& transform, Color tint = {1, 1, 1, 1},
                  int glyphCount = AllGlyphs);

    /// What is drawn from `BeginGroup` to `EndGroup` is a group named `id`, which may stand still: see `DrawList`.
    void BeginGroup(std::uint64_t id);
    /// Starts what one widget of the group draws.
    void BeginPiece();
    void EndGroup();

    /// Confines drawing to a rect in screen units, within the clip already in force.
    void PushClip(const Rect& rect);
    void PopClip();
    /// The clip in force, the whole screen if none was pushed.
    const Rect& Clip() const;

private:
    /// Where the glyph lands, in units from the layout's origin.
    GlyphStamp Stamp(const TextLayout& text, const PlacedGlyph& placed, int pixels, float outline, Color color);
    /// False if the text is too large for a picture of its own.
    bool DrawTextPicture(const TextLayout& text, const Affine& transform, Color tint, int pixels);

    Atlas& _Atlas;
    DrawList& _List;
    std::vector<GlyphStamp> _Stamps;
};

} // namespace wl
