/// Plane geometry and colour. One unit is one world unit and one UI unit; y points up and angles are in degrees,
/// anticlockwise.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

namespace wl {

using Vec2 = glm::vec2;

/// The game's window, in units, with the origin at its centre.
inline constexpr float ScreenWidth = 720;
inline constexpr float ScreenHeight = 1280;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// NaN counts as 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);
/// A step of at most `distance` that never passes `to`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

struct Rect {
    Vec2 _Min{};
    Vec2 _Max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Rect Screen() { return Around({0, 0}, {ScreenWidth, ScreenHeight}); }

    Vec2 Size() const { return _Max - _Min; }
    Vec2 Centre() const { return (_Min + _Max) / 2.0f; }
    float Width() const { return _Max.x - _Min.x; }
    float Height() const { return _Max.y - _Min.y; }
    bool IsEmpty() const { return _Max.x <= _Min.x || _Max.y <= _Min.y; }
    bool Contains(Vec2 p) const { return p.x >= _Min.x && p.x <= _Max.x && p.y >= _Min.y && p.y <= _Max.y; }
    bool Contains(const Rect& other) const { return Contains(other._Min) && Contains(other._Max); }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Grown(float by) const { return {_Min - by, _Max + by}; }
    Rect Intersection(const Rect& other) const
    {
        return {{std::max(_Min.x, other._Min.x), std::max(_Min.y, other._Min.y)},
                {std::min(_Max.x, other._Max.x), std::min(_Max.y, other._Max.y)}};
    }
    Rect Union(const Rect& other) const
    {
        return {{std::min(_Min.x, other._Min.x), std::min(_Min.y, other._Min.y)},
                {std::max(_Max.x, other._Max.x), std::max(_Max.y, other._Max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// How much of `box` the rects of `others` cover, summed, in whole units: edges that meet after a move may overlap by
/// a rounding error.
float CoveredArea(const Rect& box, std::span<const Rect> others);

/// How far to move `box`, inside `room`, so that it covers as little of `keepOff` as it can: not at all if it is clear,
/// else just past an edge of what it covers, the shortest such move among those that cover least. A room too small
/// for it keeps it at its lower left.
Vec2 ShiftClear(const Rect& box, const Rect& room, std::span<const Rect> keepOff);

/// A transform of the plane: where the two axes and the origin go. `a * b` applies b first.
struct Affine {
    Vec2 _X{1, 0};
    Vec2 _Y{0, 1};
    Vec2 _Origin{0, 0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 ApplyToVector(Vec2 v) const { return {_X.x * v.x + _Y.x * v.y, _X.y * v.x + _Y.y * v.y}; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + _Origin; }
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse, and gives one that only moves back.
    Affine Inverse() const;
    float Rotation() const { return Degrees(std::atan2(_X.y, _X.x)); }

    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner._X), ApplyToVector(inner._Y), Apply(inner._Origin)};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// From "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace wl
