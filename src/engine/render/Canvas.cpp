#include "engine/render/Canvas.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <cstring>
#include <optional>

namespace wl {
namespace {

using Quad = std::array<Vertex, 4>;

Shade ShadeOf(const Paint& paint)
{
    return paint._Silhouette ? Shade::Silhouette : paint._Grey ? Shade::Grey : Shade::Full;
}

constexpr Rect Whole{{0, 0}, {1, 1}};
/// Plain colour over more than this is worth a batch of its own, which reads no texture.
constexpr float LargeArea = ScreenWidth * ScreenHeight / 10;

Vec2 ScaleOf(const Affine& transform)
{
    return {Length(transform._X), Length(transform._Y)};
}

Vec2 Round(Vec2 value)
{
    return {std::round(value.x), std::round(value.y)};
}

bool IsUpright(const Affine& transform)
{
    return transform._X.y == 0 && transform._Y.x == 0;
}

/// Anticlockwise from the bottom left. `part` is in fractions of the region.
Quad MakeQuad(const Rect& rect, const AtlasRegion& region, const Rect& part, Color color)
{
    return {{{rect._Min, region.At(part._Min), color},
             {{rect._Max.x, rect._Min.y}, region.At({part._Max.x, part._Min.y}), color},
             {rect._Max, region.At(part._Max), color},
             {{rect._Min.x, rect._Max.y}, region.At({part._Min.x, part._Max.y}), color}}};
}

Quad Transformed(Quad quad, const Affine& transform)
{
    for (Vertex& corner : quad)
        corner._Position = transform.Apply(corner._Position);
    return quad;
}

/// A point of a picture as a fraction of its inked part.
Vec2 WithinInked(const Rect& inked, Vec2 point)
{
    return (point - inked._Min) / inked.Size();
}

/// Smoothing looks at four pixels only, so a picture is halved until little more than two fall on one of the screen.
int Halvings(const Picture& picture, float screenPixelsPerUnit)
{
    constexpr float MaxRatio = 2.4f;
    constexpr int MaxHalvings = 3;
    int halvings = 0;
    if (picture._Kind == Picture::Kind::Packed) {
        for (float ratio = picture._Density / screenPixelsPerUnit; ratio > MaxRatio && halvings < MaxHalvings;
             ratio /= 2)
            ++halvings;
    }
    return halvings;
}

/// Glyphs are rendered a little larger than they are shown, at a few sizes only: they then move and scale smoothly.
int GlyphPixels(float shownPixels)
{
    constexpr float Oversampling = 1.4f;
    constexpr std::array Sizes{20, 28, 40, 56, 80, 112, 160};
    const auto size = std::ranges::find_if(Sizes, [&](int pixels) { return pixels >= shownPixels * Oversampling; });
    return size != Sizes.end() ? *size : Sizes.back();
}

/// Moves and scales by nothing, nor mirrors.
bool IsUnscaled(const Affine& transform)
{
    constexpr float Exact = 1e-4f;
    return IsUpright(transform) && std::abs(transform._X.x - 1) < Exact && std::abs(transform._Y.y - 1) < Exact;
}

/// Calls `glyph(placed, outline, colour)` for each outline, then for each letter, and `symbol(placed)` for each symbol
/// among the letters: all the outlines first, or each would bite into the letter before it.
/// They fade faster than the letters, through which they would otherwise show as a grey, unless the text asks to
/// fade whole: then the ink stays as strong as the letters to the end.
template <class Glyph, class Symbol>
void ForEachGlyph(const TextLayout& text, std::span<const PlacedGlyph> glyphs, Color tint, Glyph glyph, Symbol symbol)
{
    for (const PlacedGlyph& placed : glyphs) {
        const float alpha = Clamp01(tint.a * placed._Color.a);
        if (placed._Glyph && text.Outline() > 0)
            glyph(placed, text.Outline(),
                  text.OutlineColor(placed) * tint.WithAlpha(text.FadesWhole() ? alpha : alpha * alpha));
    }
    for (const PlacedGlyph& placed : glyphs) {
        if (placed._Glyph)
            glyph(placed, 0, placed._Color * tint);
        else if (placed._Symbol)
            symbol(placed);
    }
}

/// Maps a picture onto a rect in three spans an axis: the two borders and the middle.
struct SliceGrid {
    static constexpr int Spans = 3;
    std::array<Vec2, Spans + 1> _From; ///< Fractions of the picture.
    std::array<Vec2, Spans + 1> _To;
    Vec2 _Magnification;

    SliceGrid(const Picture& picture, const Rect& rect, const Slice& slice)
    {
        const Vec2 low(slice._Left, slice._Bottom), high(slice._Right, slice._Top);
        float shrink = 1;
        for (const int axis : {0, 1}) {
            if (low[axis] + high[axis] > rect.Size()[axis])
                shrink = std::min(shrink, rect.Size()[axis] / (low[axis] + high[axis]));
        }
        _From = {Vec2(0, 0), low / picture._Size, Vec2(1, 1) - high / picture._Size, Vec2(1, 1)};
        _To = {rect._Min, rect._Min + low * shrink, rect._Max - high * shrink, rect._Max};
        _Magnification = slice.IsSet() ? Vec2(shrink, shrink) : rect.Size() / picture._Size;
    }

    /// Of the three spans an axis, the most that one stretches the picture.
    Vec2 LargestMagnification(const Picture& picture) const
    {
        Vec2 largest(0, 0);
        for (int span = 0; span < Spans; ++span) {
            const Vec2 from = (_From[span + 1] - _From[span]) * picture._Size, to = _To[span + 1] - _To[span];
            for (const int axis : {0, 1}) {
                if (from[axis] > 0)
                    largest[axis] = std::max(largest[axis], to[axis] / from[axis]);
            }
        }
        return largest;
    }

    float Map(int axis, int span, float fraction) const
    {
        const float from = _From[span][axis], length = _From[span + 1][axis] - from;
        return Lerp(_To[span][axis], _To[span + 1][axis], length > 0 ? (fraction - from) / length : 0);
    }

    Vec2 Map(Vec2 fraction) const
    {
        const auto along = [&](int axis) {
            return Map(axis, (fraction[axis] > _From[1][axis]) + (fraction[axis] > _From[2][axis]), fraction[axis]);
        };
        return {along(0), along(1)};
    }

    /// Calls `visit(part of the picture, its place)` for each cell that shows some of `inked`.
    template <class Visit>
    void ForEachCell(const Rect& inked, Visit visit) const
    {
        for (int y = 0; y < Spans; ++y) {
            for (int x = 0; x < Spans; ++x) {
                const Rect part = inked.Intersection({{_From[x].x, _From[y].y}, {_From[x + 1].x, _From[y + 1].y}});
                Rect place{{_To[x].x, _To[y].y}, {_To[x + 1].x, _To[y + 1].y}};
                // A middle of no width is a single line of the picture, stretched.
                for (const auto& [axis, span] : {std::pair(0, x), std::pair(1, y)}) {
                    if (_From[span][axis] != _From[span + 1][axis]) {
                        place._Min[axis] = Map(axis, span, part._Min[axis]);
                        place._Max[axis] = Map(axis, span, part._Max[axis]);
                    }
                }
                if (part.Width() >= 0 && part.Height() >= 0 && !place.IsEmpty())
                    visit(part, place);
            }
        }
    }
};

/// Calls `visit` with each piece of `quad` that the paint's fill amount leaves of `rect`.
template <class Visit>
void ForEachFilled(const Quad& quad, const Rect& rect, const Paint& paint, Visit visit)
{
    const float amount = paint._FillAmount, sense = paint._FillReversed ? -1 : 1;
    if (paint._Fill != Fill::Radial) {
        const Vec2 direction = paint._Fill == Fill::Horizontal ? Vec2(sense, 0) : Vec2(0, sense);
        Polygon piece(quad);
        piece.Cut(rect.Centre() + direction * rect.Size() * (amount - 0.5f), -direction);
        visit(piece);
        return;
    }
    // Half a turn at a time, since a wider wedge is not convex.
    const auto onward = [&](float turns) { return Vec2(sense * std::cos(2 * Pi * turns), -std::sin(2 * Pi * turns)); };
    for (const float start : {0.0f, 0.5f}) {
        if (amount <= start)
            return;
        Polygon piece(quad);
        piece.Cut(rect.Centre(), onward(start));
        piece.Cut(rect.Centre(), -onward(std::min(amount, start + 0.5f)));
        visit(piece);
    }
}

Affine Flip(const Rect& rect, const Paint& paint)
{
    const Vec2 sign(paint._FlipX ? -1 : 1, paint._FlipY ? -1 : 1);
    return {{sign.x, 0}, {0, sign.y}, rect.Centre() - rect.Centre() * sign};
}

/// The direction across a line at one of its points, lengthened at a bend so that the line keeps its width.
Vec2 Across(std::span<const Vec2> points, std::size_t i)
{
    constexpr float SharpestBend = 0.5f;
    const Vec2 before = Normalized(points[i] - points[i > 0 ? i - 1 : i]);
    const Vec2 after = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
    const Vec2 along = Normalized(before + after);
    return Vec2(-along.y, along.x) / std::max({Dot(along, before), Dot(along, after), SharpestBend});
}

/// Whether a picture is drawn straight at its own size, on a screen of fewer pixels a unit than it has. It is then
/// worth shrinking once to the screen's pixels, which it then lands on one to one.
bool IsFitted(const Picture& picture, const SliceGrid& grid, const Affine& transform, float screenPixelsPerUnit)
{
    constexpr float Exact = 1e-4f;
    const Vec2 magnification = grid._Magnification * ScaleOf(transform);
    return picture._Kind == Picture::Kind::Packed && IsUpright(transform) && std::abs(magnification.x - 1) < Exact &&
           std::abs(magnification.y - 1) < Exact && picture._Density > screenPixelsPerUnit * (1 + Exact);
}

/// The opaque middle of a picture, in fractions of it, with a margin in which smoothing could still take in a pixel
/// that lets some light through. Empty unless it is most of what is drawn: only then is it worth drawing apart.
/// A picture of `texels` pixels is cut between them, so that each part still lands on the screen's pixels.
Rect OpaqueMiddle(const Picture& picture, const Rect& inked, float texelsPerUnit, const SliceGrid& grid,
                  std::optional<Vec2> texels)
{
    constexpr float MarginPixels = 2;
    const Vec2 margin = Vec2(MarginPixels, MarginPixels) / (picture._Size * texelsPerUnit);
    Rect middle = Rect{picture._Opaque._Min + margin, picture._Opaque._Max - margin}.Intersection(inked);
    if (texels && !middle.IsEmpty()) {
        const Vec2 first = (middle._Min - inked._Min) / inked.Size() * *texels;
        const Vec2 last = (middle._Max - inked._Min) / inked.Size() * *texels;
        middle = {inked._Min + Vec2(std::ceil(first.x), std::ceil(first.y)) / *texels * inked.Size(),
                  inked._Min + Vec2(std::floor(last.x), std::floor(last.y)) / *texels * inked.Size()};
    }
    const auto drawnArea = [&](const Rect& part) {
        const Vec2 size = grid.Map(part._Max) - grid.Map(part._Min);
        return size.x * size.y;
    };
    return !middle.IsEmpty() && 2 * drawnArea(middle) >= drawnArea(inked) ? middle : Rect{};
}

} // namespace

Canvas::Canvas(Atlas& atlas, DrawList& list) : _Atlas(atlas), _List(list) {}

void Canvas::DrawPicture(const Picture& picture, const Rect& rect, const Affine& transform, const Paint& paint)
{
    const bool showsAny = picture._Kind != Picture::Kind::Nothing && paint._Tint.a > 0 && paint._FillAmount > 0;
    if (!showsAny || rect.IsEmpty() || !transform.Bounds(rect).Overlaps(Clip()))
        return;
    const bool isFull = paint._FillAmount >= 1;
    if (picture._Kind == Picture::Kind::White && isFull && !paint._Additive)
        return DrawRect(rect, transform, paint._Tint);

    const SliceGrid grid(picture, rect, paint._Sliced ? picture._Slice : Slice{});
    const Affine flip = Flip(rect, paint);
    const float pixelsPerUnit = _List.PixelsPerUnit();
    const bool fitted = IsFitted(picture, grid, transform, pixelsPerUnit);
    const Vec2 scale = grid._Magnification * ScaleOf(transform) * pixelsPerUnit;
    const int halvings = fitted ? 0 : Halvings(picture, std::max(scale.x, scale.y));
    const AtlasRegion& region = fitted ? _Atlas.FindFitted(picture, pixelsPerUnit, ShadeOf(paint))
                                       : _Atlas.Find(picture, halvings, ShadeOf(paint));
    const float texelsPerUnit = fitted ? pixelsPerUnit : picture._Density / float(1 << halvings);
    if (isFull && paint._Tint.a >= 1 && !paint._Additive && IsUpright(transform) && !picture._Opaque.IsEmpty()) {
        // Smoothing takes in the pixels beside one, and shrinking may already have mixed one in.
        const Vec2 drawnTexel = grid.LargestMagnification(picture) * ScaleOf(transform) / texelsPerUnit;
        _List.Cover((transform * flip).Bounds({grid.Map(picture._Opaque._Min), grid.Map(picture._Opaque._Max)}),
                    2 * std::max(drawnTexel.x, drawnTexel.y) + 1 / pixelsPerUnit);
    }
    const Rect inked = fitted ? Atlas::FittedInked(picture, pixelsPerUnit) : picture._Inked;
    const std::optional<Vec2> texels =
        fitted ? std::optional(Round(inked.Size() * picture._Size * pixelsPerUnit)) : std::nullopt;
    const Material blended{region._Texture, paint._Additive, false, IsUpright(transform)};
    const auto draw = [&](const Rect& shown, const Material& material) {
        grid.ForEachCell(shown, [&](const Rect& part, const Rect& place) {
            const Quad quad =
                MakeQuad(place, region, {WithinInked(inked, part._Min), WithinInked(inked, part._Max)}, paint._Tint);
            if (isFull)
                return _List.Add(material, Transformed(quad, transform * flip));
            ForEachFilled(Transformed(quad, flip), rect, paint, [&](Polygon& piece) {
                piece.Transform(transform);
                _List.Add(material, piece.Corners());
            });
        });
    };
    const Rect middle = isFull && paint._Tint.a >= 1 && !paint._Additive && !region._Shared
                            ? OpaqueMiddle(picture, inked, texelsPerUnit, grid, texels)
                            : Rect{};
    // Blending costs most of a pixel, so a large opaque middle of a texture of its own goes without, in a batch of its
    // own; the eight parts around it share its edges, so that no pixel of a seam is missed or drawn twice. Anywhere
    // else the middle would join a blended batch, and cutting it out would leave only more and smaller polygons, each
    // of which costs the rasterizer more a pixel than a large one.
    const Vec2 middleSize = (grid.Map(middle._Max) - grid.Map(middle._Min)) * ScaleOf(transform);
    if (middle.IsEmpty() || middleSize.x * middleSize.y < LargeArea) {
        // A large picture with clear corners leaves them out, which saves more than the few corners cost. A picture of
        // its own texture is left whole, which may then be sampled at the nearest pixel.
        constexpr float MinTrimmedPixels = 64 * 64, MaxKept = 0.9f;
        const Rect place{grid.Map(inked._Min), grid.Map(inked._Max)};
        const Vec2 pixels = place.Size() * ScaleOf(transform) * pixelsPerUnit;
        const bool sliced = paint._Sliced && picture._Slice.IsSet();
        if (!isFull || sliced || !region._Shared || region._Kept > MaxKept || pixels.x * pixels.y < MinTrimmedPixels)
            return draw(inked, blended);
        Polygon shape(MakeQuad(place, region, Whole, paint._Tint));
        for (const EdgeCut& cut : region._Cuts)
            shape.Cut(place._Min + cut._Point * place.Size(), cut._Inward / place.Size());
        shape.Transform(transform * flip);
        return _List.Add(blended, shape.Corners());
    }
    const std::array<float, 4> xs{inked._Min.x, middle._Min.x, middle._Max.x, inked._Max.x};
    const std::array<float, 4> ys{inked._Min.y, middle._Min.y, middle._Max.y, inked._Max.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
            Material material = blended;
            material._Opaque = material._Apart = x == 1 && y == 1;
            if (!part.IsEmpty())
                draw(part, material);
        }
    }
}

void Canvas::DrawStrip(const Picture& picture, std::span<const StripRib> ribs, const Affine& transform,
                       const Paint& paint)
{
    if (picture._Kind == Picture::Kind::Nothing || paint._Tint.a <= 0)
        return;
    const int halvings = Halvings(picture, ScaleOf(transform).x * _List.PixelsPerUnit());
    const AtlasRegion& region = _Atlas.Find(picture, halvings, ShadeOf(paint));
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const StripRib &from = ribs[i - 1], &to = ribs[i];
        const Rect part = picture._Inked.Intersection({{from._Along, 0}, {to._Along, 1}});
        if (part.IsEmpty())
            continue;
        const auto corner = [&](float x, float y) {
            const float t = (x - from._Along) / (to._Along - from._Along);
            const Vec2 position = Lerp(Lerp(from._Bottom, to._Bottom, t), Lerp(from._Top, to._Top, t), y);
            return Vertex{transform.Apply(position), region.At(WithinInked(picture._Inked, {x, y})), paint._Tint};
        };
        _List.Add({region._Texture, paint._Additive},
                  Quad{corner(part._Min.x, part._Min.y), corner(part._Max.x, part._Min.y),
                       corner(part._Max.x, part._Max.y), corner(part._Min.x, part._Max.y)});
    }
}

void Canvas::DrawRect(const Rect& rect, const Affine& transform, Color color)
{
    DrawGradient(rect, transform, color, color);
}

void Canvas::DrawGradient(const Rect& rect, const Affine& transform, Color top, Color bottom)
{
    if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0))
        return;
    const Rect bounds = transform.Bounds(rect);
    const bool opaque = top.a >= 1 && bottom.a >= 1 && IsUpright(transform);
    if (opaque && top == bottom && Clip() == Rect::Screen() && bounds.Contains(Clip()))
        return _List.Fill(top);
    if (opaque)
        _List.Cover(bounds);
    const AtlasRegion& white = _Atlas.Find(*Pictures::White(), 0, Shade::Full);
    Quad quad = MakeQuad(rect, white, Whole, bottom);
    quad[2]._Color = quad[3]._Color = top;
    _List.Add({._Texture = bounds.Width() * bounds.Height() > LargeArea ? nullptr : white._Texture,
               ._Opaque = opaque,
               ._Plain = true},
              Transformed(quad, transform));
}

void Canvas::DrawPolyline(std::span<const Vec2> points, float width, const Affine& transform, Color color)
{
    if (points.size() < 2 || color.a <= 0)
        return;
    std::vector<Vec2> onScreen(points.size());
    std::ranges::transform(points, onScreen.begin(), [&](Vec2 point) { return transform.Apply(point); });

    // A solid core between two edges that fade over one pixel. A line thinner than that is fainter instead.
    const float pixel = 1 / _List.PixelsPerUnit(), shownWidth = width * ScaleOf(transform).x;
    const float core = std::max(0.0f, shownWidth - pixel) / 2;
    const Color solid = color.WithAlpha(color.a * Clamp01(shownWidth / pixel)), clear = color.WithAlpha(0);
    const std::array<std::pair<float, Color>, 4> lanes{
        {{-core - pixel, clear}, {-core, solid}, {core, solid}, {core + pixel, clear}}};

    const AtlasRegion& white = _Atlas.Find(*Pictures::White(), 0, Shade::Full);
    Quad previous;
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
        const Vec2 across = Across(onScreen, i);
        Quad rib;
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            rib[lane] = {onScreen[i] + across * lanes[lane].first, white.At(Whole.Centre()), lanes[lane].second};
            if (i > 0 && lane > 0)
                _List.Add({._Texture = white._Texture, ._Plain = true},
                          Quad{previous[lane - 1], rib[lane - 1], rib[lane], previous[lane]});
        }
        previous = rib;
    }
}

void Canvas::DrawText(const TextLayout& text, const Affine& transform, Color tint, int glyphCount)
{
    const float size = text.FontSize();
    if (tint.a <= 0 || text.GlyphCount() == 0 || !transform.Bounds(text.Bounds().Grown(size)).Overlaps(Clip()))
        return;
    const auto glyphs = std::span(text.Glyphs()).first(std::clamp(glyphCount, 0, text.GlyphCount()));
    const int pixels = GlyphPixels(size * ScaleOf(transform).y * _List.PixelsPerUnit());
    // A text shown whole, opaque, straight and at its own size is laid into a picture of its own once, which then
    // lands on the screen's pixels in one quad. What fades or grows is drawn a glyph at a time.
    if (std::ssize(glyphs) == text.GlyphCount() && tint.a >= 1 && IsUnscaled(transform) &&
        DrawTextPicture(text, transform, tint, pixels))
        return;
    const auto drawGlyph = [&](const PlacedGlyph& placed, float outline, Color color) {
        const GlyphStamp stamp = Stamp(text, placed, pixels, outline, color);
        const AtlasRegion& region = _Atlas.Find(*stamp._Glyph, pixels, stamp._OutlinePixels);
        if (region._Texture)
            _List.Add({region._Texture},
                      Transformed(MakeQuad({stamp._TopLeft, stamp._BottomRight}, region, Whole, color), transform));
    };
    ForEachGlyph(text, glyphs, tint, drawGlyph, [&](const PlacedGlyph& symbol) {
        DrawPicture(*symbol._Symbol, text.SymbolRect(symbol), transform, {._Tint = symbol._Color * tint});
    });
}

GlyphStamp Canvas::Stamp(const TextLayout& text, const PlacedGlyph& placed, int pixels, float outline, Color color)
{
    // A smaller letter keeps the outline of the others.
    const float letterSize = text.FontSize() * placed._Scale;
    const float outlinePixels = outline / letterSize * float(pixels);
    const AtlasRegion& region = _Atlas.Find(*placed._Glyph, pixels, outlinePixels);
    return {placed._Glyph,
            pixels,
            outlinePixels,
            placed._Origin + region._GlyphBox._Min * letterSize,
            placed._Origin + region._GlyphBox._Max * letterSize,
            color};
}

bool Canvas::DrawTextPicture(const TextLayout& text, const Affine& transform, Color tint, int pixels)
{
    const float pixelsPerUnit = _List.PixelsPerUnit();
    std::vector<GlyphStamp>& stamps = _Stamps;
    stamps.clear();
    ForEachGlyph(
        text, text.Glyphs(), {1, 1, 1, 1},
        [&](const PlacedGlyph& placed, float outline, Color color) {
            stamps.push_back(Stamp(text, placed, pixels, outline, color));
        },
        [](const PlacedGlyph&) {});
    if (stamps.empty())
        return false;
    // In pixels, y down, from the corner of the screen's pixel in which the layout's origin lies, so that the glyphs
    // land as they would drawn one by one. A 64th of a pixel is too little to see, and keeps the key the same.
    constexpr float Steps = 64;
    const Vec2 origin = _List.ToPixels(transform._Origin);
    const Vec2 corner(std::floor(origin.x), std::floor(origin.y));
    const Vec2 offset =
        Vec2(std::round((origin.x - corner.x) * Steps), std::round((origin.y - corner.y) * Steps)) / Steps;
    Vec2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max()), high = -low;
    for (GlyphStamp& stamp : stamps) {
        const Vec2 topLeft = offset + Vec2(stamp._TopLeft.x, -stamp._BottomRight.y) * pixelsPerUnit;
        const Vec2 bottomRight = offset + Vec2(stamp._BottomRight.x, -stamp._TopLeft.y) * pixelsPerUnit;
        stamp._TopLeft = topLeft;
        stamp._BottomRight = bottomRight;
        low = {std::min(low.x, topLeft.x), std::min(low.y, topLeft.y)};
        high = {std::max(high.x, bottomRight.x), std::max(high.y, bottomRight.y)};
    }
    low = {std::floor(low.x), std::floor(low.y)};
    high = {std::ceil(high.x), std::ceil(high.y)};
    std::uint64_t key = 0xCBF29CE484222325u;
    const auto mix = [&](auto value) {
        std::uint32_t bits = 0;
        static_assert(sizeof(value) == sizeof(bits));
        std::memcpy(&bits, &value, sizeof(bits));
        key = (key ^ bits) * 0x100000001B3u;
    };
    for (GlyphStamp& stamp : stamps) {
        stamp._TopLeft -= low;
        stamp._BottomRight -= low;
        for (const float value : {stamp._TopLeft.x, stamp._TopLeft.y, stamp._BottomRight.x, stamp._BottomRight.y,
                                  stamp._OutlinePixels, stamp._Color.r, stamp._Color.g, stamp._Color.b, stamp._Color.a})
            mix(value);
        mix(stamp._Glyph->_Serial);
        mix(stamp._Pixels);
    }
    const Vec2 extent = high - low;
    const AtlasRegion* region = _Atlas.FindText(key, int(extent.x), int(extent.y), stamps);
    if (!region)
        return false;
    const Vec2 topLeft = _List.ToUnits(corner + low), bottomRight = _List.ToUnits(corner + high);
    const Rect place{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    _List.Add({._Texture = region->_Texture, ._Nearest = true}, MakeQuad(place, *region, Whole, tint.WithAlpha(1)));
    for (const PlacedGlyph& placed : text.Glyphs()) {
        if (placed._Symbol)
            DrawPicture(*placed._Symbol, text.SymbolRect(placed), transform, {._Tint = placed._Color * tint});
    }
    return true;
}

void Canvas::BeginGroup(std::uint64_t id)
{
    _List.BeginGroup(id);
}

void Canvas::BeginPiece()
{
    _List.BeginPiece();
}

void Canvas::EndGroup()
{
    _List.EndGroup();
}

void Canvas::PushClip(const Rect& rect)
{
    _List.PushClip(rect);
}

void Canvas::PopClip()
{
    _List.PopClip();
}

const Rect& Canvas::Clip() const
{
    return _List.Clip();
}

} // namespace wl
