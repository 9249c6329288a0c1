#pragma once

#include "engine/Math.h"

#include <array>
#include <span>

namespace wl {

struct Vertex {
    Vec2 _Position;
    Vec2 _Uv;
    Color _Color;
};

/// A convex polygon of a few corners, which can be cut without losing its texture or colours.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::span<const Vertex> corners);

    /// Keeps the side of the line through `point` towards which `inward` points.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);
    void Transform(const Affine& transform);

    std::span<const Vertex> Corners() const { return {_Corners.data(), _Count}; }

private:
    /// A quad gains at most one corner from each of three cuts of a fill and four of a clip.
    static constexpr std::size_t MaxCorners = 12;

    std::array<Vertex, MaxCorners> _Corners;
    std::size_t _Count = 0;
};

} // namespace wl
