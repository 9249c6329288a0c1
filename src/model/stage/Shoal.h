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

/// How a school crosses: it sets off at `_X` with `_Speed` for `_Seconds`, as near to the height `_Wanted` as it may.
struct Crossing {
    float _X = 0, _Speed = 0, _Seconds = 0, _Wanted = 0;
};

/// The water a school crosses: between `_Lowest` and `_Highest`, what is in it, and how much room a school leaves
/// free above or below it for another.
struct Water {
    float _Lowest = 0, _Highest = 0, _KeepFree = 0;
    std::span<const Mover> _Others;
};

/// A school laid out, its members' size, its course, and how far behind where it was sent it sets off.
struct Laid {
    std::vector<Member> _Members;
    float _Size = 1;
    Course _Course;
    float _Lag = 0;
};

/// How far behind where it was sent a school may set off, in steps, where every height would meet another in the
/// water: one that keeps the speed of one ahead of it then stays behind it, rather than swimming through it.
constexpr float LagStep = 2 * Gap, LongestLag = 160;

/// Lays a school out as `look` throws and finds it a course: in its own shape at `size` times `extent` within
/// `room`; where that would overlap something, as where the hooked fish leaves only a strip of water, in single file;
/// and then in single file at `farthest` times `extent`. Each is tried where it was sent and then further behind, as
/// far as `LongestLag`. Of these, the first that overlaps the least.
Laid Lay(int members, Vec2 extent, float size, float farthest, Vec2 room, uint64_t look, const Crossing& crossing,
         const Water& water);

} // namespace wl::Shoal
