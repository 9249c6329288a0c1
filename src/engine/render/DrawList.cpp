#include "engine/render/DrawList.h"

#include "base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"

#include <cstring>
#include <utility>

namespace wl {
namespace {

/// Smaller coverings would cost more to test than they save.
constexpr float MinCoveringArea = ScreenWidth * ScreenHeight / 20;
/// A still run is laid into a picture only where the picture's box is at most so many times what its pieces cover.
constexpr float MaxClearShare = 4;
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

DrawList::DrawList(SDL_Renderer* renderer, const Atlas& atlas) : _Renderer(renderer), _Atlas(atlas)
{
    SDL_RendererInfo info{};
    _FlipsTargets =
        SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name).starts_with("opengl");
}

void DrawList::Begin(const SDL_Rect& viewport)
{
    ++_Frame;
    std::erase_if(_Stills, [&](const auto& still) { return still.second._Frame < _Frame - 1; });
    // What a group's pieces added is remembered a while after it was last drawn, so that a screen shown again is
    // known to stand still; its pictures go at once.
    constexpr std::int64_t RememberedFrames = 600;
    std::erase_if(_Seen, [&](const auto& seen) { return seen.second._Frame < _Frame - RememberedFrames; });
    _InGroup = false;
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
    ++_Fills;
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

void DrawList::BeginGroup(std::uint64_t id)
{
    EndGroup();
    _InGroup = true;
    _Group._Id = id;
    _Group._Fills = _Fills;
    _Group._Pieces.clear();
}

void DrawList::BeginPiece()
{
    if (_InGroup)
        _Group._Pieces.push_back({_Items.size(), _Coverings.size()});
}

std::uint64_t DrawList::KeyOf(std::size_t firstItem, std::size_t endItem, std::size_t firstCovering,
                              std::size_t endCovering) const
{
    std::uint64_t key = 0xCBF29CE484222325u;
    const auto mix = [&](std::uint64_t value) { key = (key ^ value) * 0x100000001B3u; };
    const auto mixFloats = [&](std::initializer_list<float> values) {
        for (const float value : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof(bits));
            mix(bits);
        }
    };
    const auto mixRect = [&](const Rect& rect) { mixFloats({rect._Min.x, rect._Min.y, rect._Max.x, rect._Max.y}); };
    // A place on a texture that the atlas let go may since hold other pixels.
    mix(std::uint64_t(_Atlas.Drops()));
    mixFloats({float(_Viewport.x), float(_Viewport.y), float(_Viewport.w), float(_Viewport.h)});
    for (const Item& item : std::span(_Items).subspan(firstItem, endItem - firstItem)) {
        const Material& material = item._Material;
        mix(std::uint64_t(std::uintptr_t(material._Texture)));
        mix(std::uint64_t(material._Additive) | std::uint64_t(material._Opaque) << 1 |
            std::uint64_t(material._Nearest) << 2 | std::uint64_t(material._Plain) << 3 |
            std::uint64_t(material._Apart) << 4 | std::uint64_t(item._Whole) << 5 | std::uint64_t(item._Count) << 8);
        mixRect(item._Visible);
        for (const Vertex& corner : std::span(_Corners).subspan(item._First, item._Count))
            mixFloats({corner._Position.x, corner._Position.y, corner._Uv.x, corner._Uv.y, corner._Color.r,
                       corner._Color.g, corner._Color.b, corner._Color.a});
    }
    for (const Covering& covering : std::span(_Coverings).subspan(firstCovering, endCovering - firstCovering)) {
        mixRect(covering._Rect);
        mix(covering._ItemsBelow - firstItem);
    }
    return key;
}

void DrawList::EndGroup()
{
    if (!std::exchange(_InGroup, false))
        return;
    const Group& group = _Group;
    Seen& seen = _Seen[group._Id];
    const bool seenBefore = seen._Frame > 0 && group._Fills == _Fills;
    seen._Frame = _Frame;
    if (group._Fills != _Fills) {
        seen._Pieces.clear();
        return;
    }
    // Each piece is a widget's polygons. One that has added the same for a while stands still; a run of such pieces
    // that stands still for another frame is laid into a picture.
    const std::size_t count = group._Pieces.size();
    const auto end = [&](std::size_t piece) {
        return piece + 1 < count ? group._Pieces[piece + 1] : std::pair(_Items.size(), _Coverings.size());
    };
    // A piece that changed keeps out of pictures for a while: what changes now and then, such as a count, would
    // otherwise have the pieces around it laid afresh each time.
    constexpr std::int64_t SettlingFrames = 30;
    _PiecesSeen.clear();
    _Steady.clear();
    for (std::size_t piece = 0; piece < count; ++piece) {
        const auto [first, last] = std::pair(group._Pieces[piece].first, end(piece).first);
        const std::uint64_t key = KeyOf(first, last, group._Pieces[piece].second, end(piece).second);
        const bool same = seenBefore && piece < seen._Pieces.size() && seen._Pieces[piece]._Key == key;
        _PiecesSeen.push_back({key, same ? seen._Pieces[piece]._Since : _Frame});
        // What is opaque is drawn without blending, which costs less than any picture over it.
        const auto items = std::span(_Items).subspan(first, last - first);
        const bool lit = std::ranges::any_of(items, [](const Item& item) { return item._Material._Additive; });
        const bool opaque =
            !items.empty() && std::ranges::all_of(items, [](const Item& item) { return item._Material._Opaque; });
        _Steady.push_back(!lit && !opaque && _Frame - _PiecesSeen.back()._Since >= SettlingFrames);
    }
    const auto steady = [&](std::size_t piece) { return _Steady[piece]; };
    struct Run {
        std::size_t _First, _End;
        const Still* _Still;
    };
    std::vector<Run> runs;
    for (std::size_t first = 0; first < count;) {
        if (!steady(first)) {
            ++first;
            continue;
        }
        std::size_t last = first;
        int shown = 0;
        std::uint64_t key = 0xCBF29CE484222325u;
        for (; last < count && steady(last); ++last) {
            shown += end(last).first > group._Pieces[last].first;
            key = (key ^ _PiecesSeen[last]._Key) * 0x100000001B3u;
        }
        // A single piece gains nothing from a picture of its own.
        if (shown >= 2) {
            Still& still = _Stills[(group._Id ^ first) * 0x9E3779B97F4A7C15u];
            if (still._Key != key || still._Frame != _Frame - 1)
                still = {._Key = key};
            still._Frame = _Frame;
            const std::size_t firstItem = group._Pieces[first].first, endItem = end(last - 1).first;
            if (++still._Runs >= 2 && !still._Texture && !std::exchange(still._Tried, true)) {
                // The screen's pixels that what the run shows touches.
                Rect shownRect = _Items[firstItem]._Visible;
                float piecesArea = 0;
                for (std::size_t item = firstItem; item < endItem; ++item) {
                    shownRect = shownRect.Union(_Items[item]._Visible);
                    piecesArea += _Items[item]._Visible.Width() * _Items[item]._Visible.Height();
                }
                const Vec2 topLeft = ToPixels({shownRect._Min.x, shownRect._Max.y}),
                           bottomRight = ToPixels({shownRect._Max.x, shownRect._Min.y});
                const int left = int(std::floor(topLeft.x)), top = int(std::floor(topLeft.y));
                const SDL_Rect around{left, top, int(std::ceil(bottomRight.x)) - left,
                                      int(std::ceil(bottomRight.y)) - top};
                // A picture is blended whole, clear or not: one of pieces far apart, such as a dialog's title and
                // its button below, would cost many times what they do.
                const bool sparse = shownRect.Width() * shownRect.Height() > MaxClearShare * piecesArea;
                if (!sparse && SDL_IntersectRect(&around, &_Viewport, &still._Box) == SDL_TRUE)
                    Lay(still, firstItem, endItem, group._Pieces[first].second, end(last - 1).second);
            }
            if (still._Texture)
                runs.push_back({first, last, &still});
        }
        first = last;
    }
    seen._Pieces.swap(_PiecesSeen);
    if (runs.empty())
        return;

    // The group's polygons and coverings afresh, each run's as one quad of its picture. What a run covered still
    // hides what lies below it, but no longer the run's own picture.
    const std::size_t firstItem = group._Pieces.front().first, firstCovering = group._Pieces.front().second;
    std::vector<Item> items;
    std::vector<Vertex> corners;
    std::vector<Covering> coverings;
    const auto copy = [&](std::size_t piece) {
        const std::size_t base = firstItem + items.size(), pieceItem = group._Pieces[piece].first;
        for (std::size_t i = group._Pieces[piece].second; i < end(piece).second; ++i)
            coverings.push_back({_Coverings[i]._Rect, base + (_Coverings[i]._ItemsBelow - pieceItem)});
        for (std::size_t i = pieceItem; i < end(piece).first; ++i) {
            Item item = _Items[i];
            item._First = _Corners.size() + corners.size();
            const auto from = _Corners.begin() + std::ptrdiff_t(_Items[i]._First);
            corners.insert(corners.end(), from, from + std::ptrdiff_t(_Items[i]._Count));
            items.push_back(item);
        }
    };
    std::size_t piece = 0;
    for (const Run& run : runs) {
        for (; piece < run._First; ++piece)
            copy(piece);
        const std::size_t quad = firstItem + items.size();
        for (std::size_t i = group._Pieces[run._First].second; i < end(run._End - 1).second; ++i)
            coverings.push_back({_Coverings[i]._Rect, quad});
        const SDL_Rect& box = run._Still->_Box;
        const Vec2 topLeft = ToUnits(Vec2(box.x, box.y)), bottomRight = ToUnits(Vec2(box.x + box.w, box.y + box.h));
        const Rect place{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
        const Color white{1, 1, 1, 1};
        const Rect& uv = run._Still->_Uv; // y down
        const std::array<Vertex, 4> quadCorners{{{place._Min, {uv._Min.x, uv._Max.y}, white},
                                                 {{place._Max.x, place._Min.y}, uv._Max, white},
                                                 {place._Max, {uv._Max.x, uv._Min.y}, white},
                                                 {{place._Min.x, place._Max.y}, uv._Min, white}}};
        Material material{._Texture = run._Still->_Texture};
        material._Nearest = LiesOnPixels(material._Texture, quadCorners);
        items.push_back({material, _Corners.size() + corners.size(), quadCorners.size(), place, true, 0, 0});
        corners.insert(corners.end(), quadCorners.begin(), quadCorners.end());
        piece = run._End;
    }
    for (; piece < count; ++piece)
        copy(piece);
    // Corners are only ever appended, so those of the pieces stay where they were until the group's are replaced.
    const std::size_t firstCorner = firstItem < _Items.size() ? _Items[firstItem]._First : _Corners.size();
    for (Item& item : items)
        item._First -= _Corners.size() - firstCorner;
    _Items.resize(firstItem);
    _Items.insert(_Items.end(), items.begin(), items.end());
    _Corners.resize(firstCorner);
    _Corners.insert(_Corners.end(), corners.begin(), corners.end());
    _Coverings.resize(firstCovering);
    _Coverings.insert(_Coverings.end(), coverings.begin(), coverings.end());
}

void DrawList::Lay(Still& still, std::size_t firstItem, std::size_t endItem, std::size_t firstCovering,
                   std::size_t endCovering)
{
    if (SDL_RenderTargetSupported(_Renderer) != SDL_TRUE)
        return;
    const SDL_Rect& box = still._Box;
    // Pictures lie on one page at their places on the screen, so that they may share a batch; one whose place another
    // holds has a texture of its own.
    const bool premultiplied = _Atlas.IsPremultiplied();
    if (!_Page || _PageSize.x != _Viewport.w || _PageSize.y != _Viewport.h) {
        _Page = MakeTexture(_Viewport.w, _Viewport.h, premultiplied);
        _PageSize = {_Viewport.w, _Viewport.h};
    }
    const bool taken = std::ranges::any_of(_Stills, [&](const auto& other) {
        return &other.second != &still && other.second._Texture == _Page.get() &&
               SDL_HasIntersection(&other.second._Box, &box) == SDL_TRUE;
    });
    Texture own = taken ? MakeTexture(box.w, box.h, premultiplied) : Texture{nullptr, nullptr};
    SDL_Texture* texture = own ? own.get() : _Page.get();
    if (!texture)
        return;
    // Where on the texture the box lands.
    const SDL_Point corner = own ? SDL_Point{0, 0} : SDL_Point{box.x - _Viewport.x, box.y - _Viewport.y};

    // The same polygons, batched alike, on a viewport moved by whole pixels: they land on the picture's pixels as
    // they would on the screen's.
    if (!_Layer)
        _Layer = std::make_unique<DrawList>(_Renderer, _Atlas);
    DrawList& layer = *_Layer;
    const SDL_Point origin = premultiplied ? corner : SDL_Point{0, 0};
    layer.Begin({_Viewport.x - box.x + origin.x, _Viewport.y - box.y + origin.y, _Viewport.w, _Viewport.h});
    for (const Item& item : std::span(_Items).subspan(firstItem, endItem - firstItem)) {
        layer._Items.push_back(item);
        layer._Items.back()._First = layer._Corners.size();
        const auto from = _Corners.begin() + std::ptrdiff_t(item._First);
        layer._Corners.insert(layer._Corners.end(), from, from + std::ptrdiff_t(item._Count));
    }
    // GL draws on a texture upside down, so an edge that crosses the middles of a row of pixels takes the row on its
    // other side there. A hair lower, it takes the row that it takes on the screen.
    if (_FlipsTargets) {
        constexpr float Hair = 1 / 64.0f;
        for (Vertex& laid : layer._Corners)
            laid._Position.y -= Hair / PixelsPerUnit();
    }
    for (const Covering& covering : std::span(_Coverings).subspan(firstCovering, endCovering - firstCovering))
        layer._Coverings.push_back({covering._Rect, std::min(covering._ItemsBelow, endItem) - firstItem});
    layer.End();

    // On clear pixels, blending leaves colours multiplied by their alpha, whichever way the atlas keeps them. Where
    // it keeps them so, the picture is drawn where it is kept; elsewhere on a texture of its own, whose pixels are
    // read back, divided and kept.
    const SDL_Rect area{origin.x, origin.y, box.w, box.h};
    if (!premultiplied && (!_Target || _TargetSize.x < box.w || _TargetSize.y < box.h)) {
        _TargetSize = {std::max(box.w, _TargetSize.x), std::max(box.h, _TargetSize.y)};
        _Target = Texture(SDL_CreateTexture(_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            _TargetSize.x, _TargetSize.y),
                          SDL_DestroyTexture);
    }
    SDL_Texture* drawnOn = premultiplied ? texture : _Target.get();
    SDL_Texture* screen = SDL_GetRenderTarget(_Renderer);
    bool laid = drawnOn && SDL_SetRenderTarget(_Renderer, drawnOn) == 0;
    if (laid) {
        SDL_SetRenderDrawBlendMode(_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_Renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(_Renderer, &area);
        layer.Submit();
    }
    if (laid && !premultiplied) {
        Image image(box.w, box.h);
        laid = SDL_RenderReadPixels(_Renderer, &area, SDL_PIXELFORMAT_RGBA32, image._Pixels.data(), image.Pitch()) == 0;
        image.Unmultiply();
        const SDL_Rect place{corner.x, corner.y, box.w, box.h};
        laid = laid && SDL_UpdateTexture(texture, &place, image._Pixels.data(), image.Pitch()) == 0;
    }
    SDL_SetRenderTarget(_Renderer, screen);
    if (!laid) {
        Log::Error("cannot lay a still group: {}", SDL_GetError());
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    still._Texture = texture;
    still._Own = std::move(own);
    const Vec2 size(width, height);
    still._Uv = {Vec2(corner.x, corner.y) / size, Vec2(corner.x + box.w, corner.y + box.h) / size};
}

DrawList::Texture DrawList::MakeTexture(int width, int height, bool target) const
{
    Texture texture(
        target ? SDL_CreateTexture(_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
               : SDL_CreateTexture(_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
        SDL_DestroyTexture);
    if (!texture)
        Log::Error("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    return texture;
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
