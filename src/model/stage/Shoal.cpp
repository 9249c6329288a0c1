#include "model/stage/Shoal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl::Shoal {

namespace {

/// The heights tried, from the lowest to the highest, where the water holds only one school.
constexpr float HeightStep = 4;
/// The share of a lane by which lanes may come closer than `Gap` apart, which the sway room in a box makes up for.
constexpr float LaneSlack = 0.1f;
/// Overlaps that differ by less than this many seconds are as good as each other.
constexpr float Tolerance = 1e-3f;

} // namespace

std::vector<Vec2> Formation(int members, Vec2 extent, float heading)
{
    // Members next to each other sit in different rows, so only every second one shares a row with its neighbour.
    const Vec2 step{(extent.x + Gap) / 2, extent.y + Gap};
    const float behind = heading < 0 ? 1.0f : -1.0f;
    std::vector<Vec2> places;
    if (members <= 0)
        return places;
    const float middle = (members - 1) * step.x / 2;
    const bool twoRows = members > 1;
    for (int member = 0; member < members; ++member)
        places.push_back(
            {behind * (member * step.x - middle), twoRows ? (member % 2 == 0 ? 0.5f : -0.5f) * step.y : 0});
    return places;
}

float OverlapSeconds(const Mover& a, const Mover& b, float seconds)
{
    seconds = std::min({seconds, a._Seconds, b._Seconds});
    // One above the other, they may come a little closer, since their boxes hold their sway and the pictures' margins.
    const float above = Gap / 2;
    if (seconds <= 0 || a._Box._Max.y + above <= b._Box._Min.y || b._Box._Max.y + above <= a._Box._Min.y)
        return 0;
    // a overlaps b along x while the distance between their left edges lies in (low, high).
    const float low = -(a._Box.Size().x + Gap), high = b._Box.Size().x + Gap;
    const float start = a._Box._Min.x - b._Box._Min.x, speed = a._Speed - b._Speed;
    if (speed == 0)
        return start > low && start < high ? seconds : 0;
    float from = (low - start) / speed, to = (high - start) / speed;
    if (from > to)
        std::swap(from, to);
    return std::max(0.0f, std::min(to, seconds) - std::max(from, 0.0f));
}

float ChooseHeight(const Rect& box, float x, float speed, float seconds, float wanted, float lowest, float highest,
                   std::span<const Mover> others)
{
    const float from = lowest - box._Min.y, to = highest - box._Max.y;
    if (to <= from)
        return (from + to) / 2;
    // Where the water holds two schools of this height or more, lanes that keep `Gap` apart are tried first, so
    // that no room is wasted between schools; then every height, for a school that no lane has room for.
    struct Candidate {
        float _Height;
        bool _Lane;
    };
    std::vector<Candidate> candidates;
    const int lanes = static_cast<int>((to - from + box.Height() + Gap) / (box.Height() + Gap) + LaneSlack);
    for (int lane = 0; lanes > 1 && lane < lanes; ++lane)
        candidates.push_back({from + (to - from) * static_cast<float>(lane) / static_cast<float>(lanes - 1), true});
    for (float height = from; height < to; height += HeightStep)
        candidates.push_back({height, false});
    candidates.push_back({to, false});

    // What a school costs is the time for which it overlaps another: a little overlap is as bad as much.
    const auto cost = [&](float height) {
        const Mover school{{box._Min + Vec2{x, height}, box._Max + Vec2{x, height}}, speed, seconds};
        float overlap = 0;
        for (const Mover& other : others)
            overlap += OverlapSeconds(school, other, seconds) * other._Weight;
        return overlap;
    };
    const Candidate* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Candidate& candidate : candidates) {
        const float overlap = cost(candidate._Height);
        const bool better =
            overlap < bestCost - Tolerance ||
            (overlap < bestCost + Tolerance && (candidate._Lane != best->_Lane ? candidate._Lane
                                                                               : std::abs(candidate._Height - wanted) <
                                                                                     std::abs(best->_Height - wanted)));
        if (better) {
            best = &candidate;
            bestCost = overlap;
        }
    }
    return best->_Height;
}

} // namespace wl::Shoal
