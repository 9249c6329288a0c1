/*
 * Does the larger computations on vectors, rectangles, transforms and colours. Rotation goes
 * through Affine, whose two axes are the columns of its matrix. ShiftClear builds a list of
 * candidate moves and weighs each by CoveredArea. Nothing here keeps state between calls.
 */
#include "engine/Math.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <glm/common.hpp>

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
    // The test also covers equal points, and snapping to the target prevents overshooting it.
    return Distance(from, to) <= distance ? to : from + Normalized(to - from) * distance;
}

float CoveredArea(const Rect& box, std::span<const Rect> others)
{
    float area = 0;
    for (const Rect& other : others)
        if (const Rect both = box.Intersection(other); !both.IsEmpty())
            area += both.Width() * both.Height();
    // Rounding down the sum, not each overlap, makes slivers that total less than one unit count
    // as clear.
    return std::floor(area);
}

Vec2 ShiftClear(const Rect& box, const Rect& room, std::span<const Rect> keepOff)
{
    const auto inside = [&](Vec2 shift) {
        // The lower bound is applied last, so it wins when the room is too small for both.
        return glm::max(room._Min - box._Min, glm::min(shift, room._Max - box._Max));
    };
    const auto moved = [&](Vec2 shift) { return Rect{box._Min + shift, box._Max + shift}; };
    const auto covered = [&](Vec2 shift) { return CoveredArea(moved(shift), keepOff); };
    // Past each edge of what it covers; and, where that lands on another, past that one's edges too. A shift found
    // again is neither weighed nor followed twice: it would cover as much, and lead to the same shifts, as the first.
    std::vector<Vec2> shifts{inside({0, 0})};
    const auto add = [&shifts](Vec2 shift) {
        if (std::ranges::find(shifts, shift) == shifts.end())
            shifts.push_back(shift);
    };
    // The first round follows only the starting shift, the second those that it found; shifts
    // found in the second are weighed but not followed. Take a box 0 to 10 wide and an obstacle
    // from 5 to 20, in a room from 0 to 100 with no height to spare: the steps are -5, held to 0,
    // and 20. The covers are 50 and 0 for a height of 10, so 20 wins.
    for (size_t tried = 0, round = 0; round < 2; ++round)
        for (const size_t end = shifts.size(); tried < end; ++tried) {
            // Copied, not referenced, as add may reallocate the list.
            const Vec2 from = shifts[tried];
            const Rect at = moved(from);
            for (const Rect& other : keepOff)
                if (at.Overlaps(other))
                    for (const Vec2 step : {Vec2(other._Min.x - at._Max.x, 0), Vec2(other._Max.x - at._Min.x, 0),
                                            Vec2(0, other._Min.y - at._Max.y), Vec2(0, other._Max.y - at._Min.y)})
                        add(inside(from + step));
        }
    // The least covered, and of those the shortest; the first of equals. Each one's cover is worked out once.
    Vec2 best = shifts.front();
    float bestCover = covered(best);
    for (const Vec2 shift : std::span(shifts).subspan(1))
        if (const float cover = covered(shift); cover != bestCover ? cover < bestCover : Length(shift) < Length(best)) {
            best = shift;
            bestCover = cover;
        }
    return best;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    // Each axis is scaled before it is turned: 90 degrees with scale (2, 1) sends x to about (0,
    // 2) and y to about (-1, 0).
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // The centre maps to the centre, and each side sums what both axes add to it, without sign so
    // that mirroring keeps sizes positive. A 100 by 50 rect turned by 90 degrees becomes about 50
    // by 100.
    return Rect::Around(Apply(rect.Centre()), {std::abs(_X.x) * size.x + std::abs(_Y.x) * size.y,
                                               std::abs(_X.y) * size.x + std::abs(_Y.y) * size.y});
}

Affine Affine::Inverse() const
{
    const float determinant = _X.x * _Y.y - _X.y * _Y.x;
    if (determinant == 0)
        return From(-_Origin);
    Affine inverse{Vec2(_Y.y, -_X.y) / determinant, Vec2(-_Y.x, _X.x) / determinant};
    // Needs the inverted axes first: undoing the move comes before undoing the turn, so the origin
    // itself must pass through them.
    inverse._Origin = -inverse.ApplyToVector(_Origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end, so a stray character anywhere fails.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // With eight digits the lowest byte is alpha: "FF000080" is red at 128/255, about half.
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, float(value & 0xFF) / 255);
}

} // namespace wl
