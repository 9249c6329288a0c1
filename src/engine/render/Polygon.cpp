/*
 * Clips a convex polygon in place, one line at a time, blending texture position and colour at
 * each new corner.
 */
#include "engine/render/Polygon.h"

namespace wl {

Polygon::Polygon(std::span<const Vertex> corners) : _Count(std::min(corners.size(), MaxCorners))
{
    std::copy_n(corners.begin(), _Count, _Corners.begin());
}

void Polygon::Cut(Vec2 point, Vec2 inward)
{
    // Only the sign and the ratio of depths count, so `inward` need not have unit length.
    const auto depth = [&](const Vertex& corner) { return Dot(corner._Position - point, inward); };
    if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depth(corner) >= 0; }))
        return;

    // The corners are read from this copy while `_Corners` is written afresh.
    const Polygon whole = *this;
    const auto keep = [this](const Vertex& corner) {
        if (_Count < MaxCorners)
            _Corners[_Count++] = corner;
    };
    _Count = 0;
    for (std::size_t i = 0; i < whole._Count; ++i) {
        const Vertex &a = whole._Corners[i], &b = whole._Corners[(i + 1) % whole._Count];
        if (depth(a) >= 0)
            keep(a);
        // Strictly below zero, so a corner on the line is kept once and gains no twin. Depths of 3
        // and -1 give t = 3 / 4, three quarters of the way from a to b.
        if (depth(a) * depth(b) < 0) {
            const float t = depth(a) / (depth(a) - depth(b));
            keep({Lerp(a._Position, b._Position, t), Lerp(a._Uv, b._Uv, t), Lerp(a._Color, b._Color, t)});
        }
    }
}

void Polygon::CutTo(const Rect& rect)
{
    Cut(rect._Min, {1, 0});
    Cut(rect._Min, {0, 1});
    Cut(rect._Max, {-1, 0});
    Cut(rect._Max, {0, -1});
}

void Polygon::Transform(const Affine& transform)
{
    for (std::size_t i = 0; i < _Count; ++i)
        _Corners[i]._Position = transform.Apply(_Corners[i]._Position);
}

} // namespace wl
