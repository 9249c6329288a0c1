#include "engine/render/DrawList.h"

#include "base/Log.h"
#include "engine/render/Atlas.h"

namespace wl {
namespace {

/// Smaller coverings would cost more to test than they save.
constexpr float MinCoveringArea = ScreenWidth * ScreenHeight / 20;
/// Unsmoothed, a part of this size saves more than the draw of a batch of its own costs.
constexpr float MinSharpArea = ScreenWidth * ScreenHeight / 40;

/// Takes from `visible` what `cover` hides, where a rect is left.
void Subtract(Rect& visible, const Rect& cover)
{
    for (const int axis : {0, 1}) {
        const int across = 1 - axis;
        if (cover._Min[across] > visible._Min[across] || cover._Max[across] < visible._Max[across])
            continue;
        if (cover._Min[axis] <= visible._Min[axis])
            visible._Min[axis] = std::max(visible._Min[axis], cover._Max[axis]);
        else if (cover._Max[axis] >= visible._Max[axis])
            visible._Max[axis] = std::min(visible._Max[axis], cover._Min[axis]);
    }
}

/// The up to four rects of `visible` round what `cover` hides in it, in `pieces`.
void SplitAround(const Rect& visible, const Rect& cover, std::vector<Rect>& pieces)
{
    const Rect hidden = visible.Intersection(cover);
    const Rect around[] = {{visible._Min, {visible._Max.x, hidden._Min.y}},
                           {{visible._Min.x, hidden._Max.y}, visible._Max},
                           {{visible._Min.x, hidden._Min.y}, {hidden._Min.x, hidden._Max.y}},
                           {{hidden._Max.x, hidden._Min.y}, {visible._Max.x, hidden._Max.y}}};
    for (const Rect& piece : around) {
        if (!piece.IsEmpty())
            pieces.push_back(piece);
    }
}

/// A covering is drawn in by a hair, except at the screen's edge, so that rounding leaves no crack beside it.
Rect WithinRounding(Rect rect)
{
    constexpr float Hair = 2;
    const Rect screen = Rect::Screen();
    for (const int axis : {0, 1}) {
        rect._Min[axis] += rect._Min[axis] > screen._Min[axis] ? Hair : 0;
        rect._Max[axis] -= rect._Max[axis] < screen._Max[axis] ? Hair : 0;
    }
    return rect;
}

} // namespace

DrawList::Cells::Cells(const Rect& rect)
{
    const Vec2 first = (rect._Min - Rect::Screen()._Min) / float(Size),
               last = (rect._Max - Rect::Screen()._Min) / float(Size);
    _Columns = (std::uint64_t{2} << int(last.x)) - (std::uint64_t{1} << int(first.x));
    _FirstRow = int(first.y);
    _LastRow = int(last.y);
}

bool DrawList::Batch::Touches(const Cells& cells) const
{
    return std::any_of(_Touched.begin() + cells._FirstRow, _Touched.begin() + cells._LastRow + 1,
                       [&](std::uint64_t row) { return (row & cells._Columns) != 0; });
}

DrawList::DrawList(SDL_Renderer* renderer, const Atlas& atlas) : _Renderer(renderer), _Atlas(atlas) {}

void DrawList::Begin(const SDL_Rect& viewport)
{
    _Viewport = viewport;
    _Clips.resize(1);
    _Corners.clear();
    _Items.clear();
    _Coverings.clear();
    _Hidden.clear();
    _Fill.reset();
    _BatchCount = 0;
}

void DrawList::PushClip(const Rect& rect)
{
    _Clips.push_back(Clip().Intersection(rect));
}

void DrawList::PopClip()
{
    if (_Clips.size() == 1)
        throw Error("a clip was popped that was never pushed");
    _Clips.pop_back();
}

bool DrawList::LiesOnPixels(SDL_Texture* texture, std::span<const Vertex> corners) const
{
    constexpr float Exact = 1e-3f;
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
        return false;
    const Vec2 textureSize(width, height);
    // Each axis of the screen follows the same axis of the texture, one to one or mirrored, and a whole number of
    // pixels apart: the pixels' centres then fall on those of the texture.
    const auto follows = [&](int axis, float sense) {
        const auto offset = [&](const Vertex& corner) {
            return ToPixels(corner._Position)[axis] - sense * corner._Uv[axis] * textureSize[axis];
        };
        const float first = offset(corners[0]);
        return std::abs(first - std::round(first)) < Exact && std::ranges::all_of(corners, [&](const Vertex& corner) {
                   return std::abs(offset(corner) - first) < Exact;
               });
    };
    return (follows(0, 1) || follows(0, -1)) && (follows(1, 1) || follows(1, -1));
}

void DrawList::Add(Material material, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    // Sampling the nearest pixel is exact only where smoothing would find each screen pixel on one of the picture's.
    material._Nearest =
        material._Texture && (material._Plain || (material._Nearest && LiesOnPixels(material._Texture, corners)));
    Rect bounds{corners[0]._Position, corners[0]._Position};
    for (const Vertex& corner : corners) {
        if (!std::isfinite(corner._Position.x + corner._Position.y))
            return;
        bounds = bounds.Union({corner._Position, corner._Position});
    }
    const Rect visible = bounds.Intersection(Clip());
    if (visible.IsEmpty())
        return;
    _Items.push_back({material, _Corners.size(), corners.size(), visible, visible == bounds, 0, 0});
    _Corners.insert(_Corners.end(), corners.begin(), corners.end());
}

void DrawList::Cover(const Rect& rect, float margin)
{
    const auto large = [](const Rect& covered) {
        return !covered.IsEmpty() && covered.Width() * covered.Height() >= MinCoveringArea;
    };
    if (const Rect covered = WithinRounding(rect.Intersection(Clip())); large(covered))
        _Coverings.push_back({covered, _Items.size()});
    const Vec2 inset(margin, margin);
    if (const Rect hidden = Rect{rect._Min + inset, rect._Max - inset}.Intersection(Clip()); large(hidden))
        _Hidden.push_back(hidden);
}

void DrawList::Fill(Color color)
{
    _Corners.clear();
    _Items.clear();
    _Coverings.clear();
    _Hidden.clear();
    _Fill = color;
}

std::vector<SDL_Rect> DrawList::Uncovered() const
{
    // Beyond so many pieces, clearing all costs less than working out what is left.
    constexpr std::size_t MaxPieces = 64;
    if (_Fill)
        return {};
    std::vector<SDL_Rect> bare{_Viewport}, remaining;
    for (const Rect& hidden : _Hidden) {
        // The pixels whose centres lie within, which are drawn whole.
        constexpr float Hair = 1e-3f;
        const Vec2 topLeft = ToPixels({hidden._Min.x, hidden._Max.y}),
                   bottomRight = ToPixels({hidden._Max.x, hidden._Min.y});
        const int left = int(std::ceil(topLeft.x - 0.5f + Hair)), top = int(std::ceil(topLeft.y - 0.5f + Hair));
        const int right = int(std::floor(bottomRight.x - 0.5f - Hair)) + 1,
                  bottom = int(std::floor(bottomRight.y - 0.5f - Hair)) + 1;
        if (right <= left || bottom <= top)
            continue;
        const SDL_Rect cover{left, top, right - left, bottom - top};
        remaining.clear();
        for (const SDL_Rect& piece : bare) {
            SDL_Rect shared;
            if (SDL_IntersectRect(&piece, &cover, &shared) != SDL_TRUE) {
                remaining.push_back(piece);
                continue;
            }
            const SDL_Rect around[] = {
                {piece.x, piece.y, piece.w, shared.y - piece.y},
                {piece.x, shared.y + shared.h, piece.w, piece.y + piece.h - shared.y - shared.h},
                {piece.x, shared.y, shared.x - piece.x, shared.h},
                {shared.x + shared.w, shared.y, piece.x + piece.w - shared.x - shared.w, shared.h}};
            for (const SDL_Rect& rest : around) {
                if (rest.w > 0 && rest.h > 0)
                    remaining.push_back(rest);
            }
        }
        bare.swap(remaining);
        if (bare.size() > MaxPieces)
            return {_Viewport};
    }
    return bare;
}

void DrawList::TrimCovered()
{
    // A covering that lies within what is drawn below it leaves a frame, drawn as up to four rects. It is worth it
    // only where much is hidden, and only so many times for one polygon.
    constexpr float MinSplitArea = MinCoveringArea / 2;
    constexpr std::size_t MaxPieces = 12;
    _Pieces.clear();
    std::vector<Rect> pieces, trimmed;
    for (auto covering = _Coverings.rbegin(); covering != _Coverings.rend(); ++covering) {
        const Rect& cover = covering->_Rect;
        for (Item& item : std::span(_Items).first(covering->_ItemsBelow)) {
            pieces.assign(_Pieces.begin() + std::ptrdiff_t(item._FirstPiece),
                          _Pieces.begin() + std::ptrdiff_t(item._FirstPiece + item._PieceCount));
            if (item._PieceCount == 0)
                pieces.push_back(item._Visible);
            trimmed.clear();
            for (Rect piece : pieces) {
                const Rect hidden = piece.Intersection(cover);
                if (hidden.IsEmpty()) {
                    trimmed.push_back(piece);
                    continue;
                }
                const Rect before = piece;
                Subtract(piece, cover);
                if (piece == before && hidden.Width() * hidden.Height() >= MinSplitArea &&
                    pieces.size() + trimmed.size() + 3 <= MaxPieces)
                    SplitAround(piece, cover, trimmed);
                else if (!piece.IsEmpty())
                    trimmed.push_back(piece);
            }
            if (trimmed.size() == 1 && item._PieceCount == 0) {
                item._Whole = item._Whole && trimmed.front() == item._Visible;
                item._Visible = trimmed.front();
                continue;
            }
            if (trimmed.empty() && item._PieceCount == 0) {
                item._Visible = {};
                item._Whole = false;
                continue;
            }
            item._Whole = false;
            item._FirstPiece = _Pieces.size();
            item._PieceCount = trimmed.size();
            _Pieces.insert(_Pieces.end(), trimmed.begin(), trimmed.end());
            if (trimmed.empty())
                item._Visible = {};
        }
    }
}

void DrawList::End()
{
    TrimCovered();
    for (const Item& item : _Items) {
        const std::span<const Vertex> corners = std::span(_Corners).subspan(item._First, item._Count);
        if (item._Whole) {
            Append(item, item._Visible, corners);
            continue;
        }
        const std::span<const Rect> pieces = item._PieceCount > 0
                                                 ? std::span(_Pieces).subspan(item._FirstPiece, item._PieceCount)
                                                 : std::span(&item._Visible, 1);
        for (const Rect& piece : pieces) {
            if (piece.IsEmpty())
                continue;
            Polygon polygon(corners);
            polygon.CutTo(piece);
            Append(item, piece, polygon.Corners());
        }
    }
}

DrawList::Batch& DrawList::BatchFor(Material material, const Cells& cells, bool large)
{
    // Smoothing costs a third of a pixel. What is large and needs none keeps out of a batch that needs it, and keeps
    // what needs it out of its own; anything smaller goes where it may, since each batch costs a draw of its own.
    const bool keptSharp = large && material._Nearest;
    for (std::size_t i = _BatchCount; i-- > 0;) {
        Batch& batch = _Batches[i];
        Material& joined = batch._Material;
        const bool sharpEnough = material._Nearest ? !keptSharp || joined._Nearest : !batch._KeptSharp;
        if (joined.Joins(material) && sharpEnough) {
            joined._Opaque = joined._Opaque && material._Opaque;
            joined._Nearest = joined._Nearest && material._Nearest;
            batch._KeptSharp = batch._KeptSharp || keptSharp;
            return batch;
        }
        if (batch.Touches(cells))
            break;
    }
    if (_BatchCount == _Batches.size())
        _Batches.emplace_back();
    Batch& batch = _Batches[_BatchCount++];
    batch._Material = material;
    batch._KeptSharp = keptSharp;
    batch._Vertices.clear();
    batch._Indices.clear();
    batch._Touched = {};
    return batch;
}

void DrawList::Append(const Item& item, const Rect& visible, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    // With premultiplied colours, light is added by a colour without alpha, so it needs no batch of its own.
    Material material = item._Material;
    material._Additive = material._Additive && !_Atlas.IsPremultiplied();
    const Cells cells(visible);
    Batch& batch = BatchFor(material, cells, visible.Width() * visible.Height() >= MinSharpArea);
    for (int row = cells._FirstRow; row <= cells._LastRow; ++row)
        batch._Touched[row] |= cells._Columns;

    const int first = static_cast<int>(batch._Vertices.size());
    for (const Vertex& corner : corners)
        batch._Vertices.push_back(Convert(corner, item._Material._Additive));
    for (int i = 2; i < std::ssize(corners); ++i)
        batch._Indices.insert(batch._Indices.end(), {first, first + i - 1, first + i});
}

SDL_Vertex DrawList::Convert(const Vertex& corner, bool additive) const
{
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    const Color& color = corner._Color;
    const float alpha = Clamp01(color.a), scale = _Atlas.IsPremultiplied() ? alpha : 1;
    return {{ToPixels(corner._Position).x, ToPixels(corner._Position).y},
            {byte(Clamp01(color.r) * scale), byte(Clamp01(color.g) * scale), byte(Clamp01(color.b) * scale),
             byte(additive && _Atlas.IsPremultiplied() ? 0 : alpha)},
            {corner._Uv.x, corner._Uv.y}};
}

Vec2 DrawList::ToPixels(Vec2 position) const
{
    return {float(_Viewport.x) + (0.5f + position.x / ScreenWidth) * float(_Viewport.w),
            float(_Viewport.y) + (0.5f - position.y / ScreenHeight) * float(_Viewport.h)};
}

Vec2 DrawList::ToUnits(Vec2 pixels) const
{
    return {((pixels.x - float(_Viewport.x)) / float(_Viewport.w) - 0.5f) * ScreenWidth,
            (0.5f - (pixels.y - float(_Viewport.y)) / float(_Viewport.h)) * ScreenHeight};
}

void DrawList::Submit() const
{
    for (const Batch& batch : std::span(_Batches).first(_BatchCount)) {
        const Material& material = batch._Material;
        const auto blend = material._Additive ? SDL_BLENDMODE_ADD
                           : material._Opaque ? SDL_BLENDMODE_NONE
                                              : static_cast<SDL_BlendMode>(_Atlas.BlendMode());
        if (material._Texture) {
            SDL_SetTextureBlendMode(material._Texture, blend);
            const SDL_ScaleMode scaleMode = material._Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
            SDL_ScaleMode current = SDL_ScaleModeLinear;
            // A texture's sampling is set at once rather than queued, so what was queued with it is drawn first.
            if (SDL_GetTextureScaleMode(material._Texture, &current) == 0 && current != scaleMode) {
                SDL_RenderFlush(_Renderer);
                SDL_SetTextureScaleMode(material._Texture, scaleMode);
            }
        } else
            SDL_SetRenderDrawBlendMode(_Renderer, blend);
        if (SDL_RenderGeometry(_Renderer, batch._Material._Texture, batch._Vertices.data(), int(batch._Vertices.size()),
                               batch._Indices.data(), int(batch._Indices.size())) != 0)
            Log::Error("cannot draw: {}", SDL_GetError());
    }
}

} // namespace wl
