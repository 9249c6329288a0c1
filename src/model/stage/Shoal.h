/// Where a new school of swimmers draws itself, so that its fish and those already crossing keep apart.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace wl::Shoal {

/// The room between two swimmers' outlines.
constexpr float Gap = 16;

/// Something in the water: where its drawing is now, how fast it goes along x, and for how many seconds more.
/// A thing that stays where it is has no speed; one that matters more to keep clear of weighs more.
struct Mover {
    Rect _Box;
    float _Speed = 0;
    float _Seconds = 0;
    float _Weight = 1;
};

/// The places of a school's members about its middle, in the order that they join: a zigzag of two rows whose
/// neighbours keep `Gap` apart, the first one ahead when the school swims towards `heading`'s sign.
std::vector<Vec2> Formation(int members, Vec2 extent, float heading);

/// For how many of the next `seconds` the two boxes come closer than `Gap` side by side, or half that one above the
/// other, as each keeps its speed.
float OverlapSeconds(const Mover& a, const Mover& b, float seconds);

/// The height of the middle of a school, whose box about its middle is `box`, that sets off at `x` with `speed` for
/// `seconds`: between `lowest` and `highest` (the box's edges stay inside), the height that overlaps what is in the
/// water for the least time (by weight), and of those the nearest to `wanted`.
float ChooseHeight(const Rect& box, float x, float speed, float seconds, float wanted, float lowest, float highest,
                   std::span<const Mover> others);

} // namespace wl::Shoal
