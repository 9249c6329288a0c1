/*
 * Places mini-game tasks on a grid and reads strokes, keeping no state between calls. DrawPoints
 * shuffles the whole grid, then takes points in two passes: first those that meet the spacing and
 * the avoided areas, then the least crowded of the rest.
 */
#include "model/stage/MiniGameRules.h"

#include "base/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <limits>

namespace wl::MiniGameRules {

namespace {

constexpr Vec2 GridCorner{-225, -350};
constexpr float SwipeLength = 150;
constexpr int Sector = 45;
constexpr int FullTurn = 360;

} // namespace

std::vector<Vec2> DrawPoints(Grid grid, int count, float apart, std::span<const Rect> avoid)
{
    std::vector<Vec2> points;
    for (int column = 0; column < grid._Side; ++column)
        for (int row = 0; row < grid._Side; ++row)
            points.push_back(GridCorner + Vec2(column, row) * grid._Step);
    // Past this check the points taken and the rest together number at least `count`, so the
    // second pass never searches an empty list.
    if (count > std::ssize(points))
        throw Error("A mission of {} tasks does not fit a grid of {} points", count, points.size());
    Random::Shuffle(points);
    // In the shuffled order, each point outside `avoid` that keeps `apart` from those taken; then, if too few do, the
    // rest, each the one farthest from those taken, so that crowded tasks still crowd as little as they can.
    std::vector<Vec2> taken;
    // The distance to the closest point taken. While none is taken it is the largest float, so
    // spacing cannot rule out the first.
    const auto nearest = [&taken](Vec2 point) {
        float least = std::numeric_limits<float>::max();
        for (const Vec2 other : taken)
            least = std::min(least, Distance(point, other));
        return least;
    };
    std::vector<Vec2> rest;
    for (const Vec2 point : points)
        (std::ssize(taken) < count && nearest(point) >= apart &&
                 std::ranges::none_of(avoid, [point](const Rect& box) { return box.Contains(point); })
             ? taken
             : rest)
            .push_back(point);
    points = std::move(rest);
    while (std::ssize(taken) < count) {
        const auto farthest = std::ranges::max_element(points, {}, nearest);
        taken.push_back(*farthest);
        points.erase(farthest);
    }
    return taken;
}

std::optional<int> ReadSwipe(Vec2 press, Vec2 drag)
{
    const Vec2 swipe = drag - press;
    if (Length(swipe) <= SwipeLength)
        return std::nullopt;
    // Half a sector is added so that floor rounds to the nearest direction: 30 degrees becomes
    // 52.5, which falls in sector 1, or 45.
    const float angle = Degrees(std::atan2(swipe.y, swipe.x)) + Sector / 2.0f;
    // Downward angles are negative, so floor is needed where a plain cast would round towards
    // zero: -90 gives -67.5 / 45 = -1.5, then -2, then -90, and the full turn makes it 270.
    return (static_cast<int>(std::floor(angle / Sector)) * Sector + FullTurn) % FullTurn;
}

bool Passes(Vec2 from, Vec2 to, Vec2 point, float reach)
{
    const Vec2 stroke = to - from;
    // The point's projection on the stroke, held between its ends: for a stroke from (0, 0) to
    // (10, 0) and the point (14, 3), 1.4 becomes 1, and the distance is 5, measured from the end.
    const float nearest = Clamp01(Dot(point - from, stroke) / Dot(stroke, stroke));
    return Distance(Lerp(from, to, nearest), point) <= reach;
}

} // namespace wl::MiniGameRules
