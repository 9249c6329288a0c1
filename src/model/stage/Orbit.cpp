#include "model/stage/Orbit.h"

namespace wl {
namespace {

constexpr float SteepStretch = 1.2f;
constexpr float StepX = 0.2f;
constexpr float StepY = 0.1f;

/// This near the horizontal axis no ellipse can be fitted, and the orbit is a circle that clears the first star.
constexpr float AxisBand = 1;
constexpr float SmallestCircle = 80;

/// The other coordinate of the ellipse's point, without its sign.
float Across(float along, float halfAlong, float halfAcross)
{
    return std::sqrt(std::abs(halfAlong * halfAlong - along * along)) * halfAcross / halfAlong;
}

} // namespace

Orbit::Orbit(Vec2 placed)
{
    const double x = std::abs(placed.x), y = std::abs(placed.y);
    const double radius = std::hypot(x, y);
    if (y < AxisBand) {
        _A = _B = std::max(float(radius), SmallestCircle);
        return;
    }
    const double a = x < y ? SteepStretch * radius : radius * radius / x;
    _A = float(a);
    _B = float(y * a / std::sqrt(a * a - x * x));
}

Vec2 Orbit::Step(Vec2 position) const
{
    return _A - std::abs(position.x) > _B - std::abs(position.y) ? MoveX(position) : MoveY(position);
}

Vec2 Orbit::MoveX(Vec2 position) const
{
    const bool rightward = (position.y > 0) != (std::abs(position.x) >= _A);
    const float x = position.x + (rightward ? StepX : -StepX);
    return {x, rightward ? Across(x, _A, _B) : -Across(x, _A, _B)};
}

Vec2 Orbit::MoveY(Vec2 position) const
{
    const bool downward = (position.x > 0) != (std::abs(position.y) >= _B);
    const float y = position.y + (downward ? -StepY : StepY);
    return {downward ? Across(y, _B, _A) : -Across(y, _B, _A), y};
}

} // namespace wl
