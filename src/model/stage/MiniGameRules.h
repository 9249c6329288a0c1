/// The geometry of the mini-games: where tasks are placed, and how a swipe is read.
#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace wl::MiniGameRules {

/// A square of points, `_Step` apart.
struct Grid {
    int _Side;
    float _Step;
};

inline constexpr Grid TimingGrid{10, 45};
inline constexpr Grid DrawingGrid{7, 80};

/// That many different points, at random, each at least `apart` from the others and outside `avoid` where the grid has
/// room for that. Throws when the grid has too few.
std::vector<Vec2> DrawPoints(Grid grid, int count, float apart = 0, std::span<const Rect> avoid = {});

/// The nearest of the eight directions, in degrees anticlockwise from the right; nothing while the swipe is too short.
std::optional<int> ReadSwipe(Vec2 press, Vec2 drag);

/// Whether a stroke from one point to another comes within `reach` of a third.
bool Passes(Vec2 from, Vec2 to, Vec2 point, float reach);

} // namespace wl::MiniGameRules
