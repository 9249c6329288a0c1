#include "engine/Math.h"

#include <charconv>

namespace wl {

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0, 0);
}

Vec2 Rotated(Vec2 v, float degrees)
{
    return Affine::From({0, 0}, degrees).Apply(v);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance)
{
    return Distance(from, to) <= distance ? to : from + Normalized(to - from) * distance;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Centre()), {std::abs(_X.x) * size.x + std::abs(_Y.x) * size.y,
                                               std::abs(_X.y) * size.x + std::abs(_Y.y) * size.y});
}

Affine Affine::Inverse() const
{
    const float determinant = _X.x * _Y.y - _X.y * _Y.x;
    if (determinant == 0)
        return From(-_Origin);
    Affine inverse{Vec2(_Y.y, -_X.y) / determinant, Vec2(-_Y.x, _X.x) / determinant};
    inverse._Origin = -inverse.ApplyToVector(_Origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, float(value & 0xFF) / 255);
}

} // namespace wl
