/// Where a new school of swimmers draws itself, so that its fish and those already crossing keep apart, and so that
/// the water reads as a living sea: schools of many shapes, spaced unevenly, nearer or farther.
#pragma once

#include <cstdint>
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

/// One fish of a school: where it swims about the school's middle, and its size to that of the school.
struct Member {
    Vec2 _Place;
    float _Size = 1;
};

/// Dice for the look alone, so that the game's own draws stay as they are. The same seed gives the same throws.
class LookDice {
public:
    explicit LookDice(uint64_t seed) : _State(seed) {}
    /// From `min` to `max`.
    float Range(float min, float max);
    /// Whether a throw comes under that share.
    bool Chance(float share) { return Range(0, 1) < share; }

private:
    uint64_t _State;
};

/// A seed for the look from the numbers that a school was given.
uint64_t LookSeed(std::span<const float> numbers);

/// A school's members about its middle, in the order that they join, the first ahead when the school swims towards
/// `heading`'s sign: a loose cloud, a string or a few small knots, with uneven spacing and sizes and at times a
/// straggler, as `look` throws. `extent` is a member's box at size 1; members keep `Gap` apart, and the school stays
/// within `room` (a lone fish larger than that is its own size).
std::vector<Member> Formation(int members, Vec2 extent, float heading, Vec2 room, uint64_t look);

/// For how many of the next `seconds` the two boxes come closer than `Gap` side by side, or half that one above the
/// other, as each keeps its speed.
float OverlapSeconds(const Mover& a, const Mover& b, float seconds);

/// Where a school swims, and for how long (by weight) it overlaps what is in the water.
struct Course {
    float _Height = 0;
    float _Overlap = 0;
};

/// The height of the middle of a school, whose members' boxes about its middle are `school`, that sets off at `x` with
/// `speed` for `seconds`: between `lowest` and `highest` (the boxes stay inside), leaving `keepFree` clear above or
/// below it where the water is that deep, the height that overlaps what is in the water for the least time (by
/// weight), and of those the nearest to `wanted`.
Course ChooseHeight(std::span<const Rect> school, float x, float speed, float seconds, float wanted, float lowest,
                    float highest, float keepFree, std::span<const Mover> others);

} // namespace wl::Shoal
