#include "engine/Math.h"

#include <gtest/gtest.h>

#include <vector>

namespace wl {
namespace {

TEST(Math, ShiftClearTakesTheShortestMoveThatCoversLeast)
{
    const Rect room{{-100, -100}, {100, 100}};
    const Rect box{{-10, -5}, {10, 5}};
    const struct {
        const char* _Case;
        std::vector<Rect> _KeepOff;
        Vec2 _Shift;
    } cases[] = {
        {"clear already", {{{30, 30}, {50, 50}}}, {0, 0}},
        {"edges that meet are clear", {{{10, -5}, {30, 5}}}, {0, 0}},
        {"past the nearest edge", {{{-40, -8}, {40, 2}}}, {0, 7}},
        {"the other way where the room ends", {{{-40, -8}, {40, 100}}}, {0, -13}},
        // Walled in but for a column above, whose cap the first move lands on.
        {"past a second one that the first move lands on",
         {{{-15, -8}, {15, 8}},
          {{-15, 8}, {15, 30}},
          {{-100, -100}, {-15, 100}},
          {{15, -100}, {100, 100}},
          {{-15, -100}, {15, -8}}},
         {0, 35}},
        {"least covered where nothing is clear", {{{-100, -100}, {100, 2}}, {{-100, 2}, {100, 100}}}, {0, 0}},
    };
    for (const auto& [name, keepOff, shift] : cases) {
        const Vec2 got = ShiftClear(box, room, keepOff);
        EXPECT_NEAR(got.x, shift.x, 1e-3) << name;
        EXPECT_NEAR(got.y, shift.y, 1e-3) << name;
    }
    // A box moved to the room's edge stays inside it.
    EXPECT_EQ(ShiftClear({{85, -5}, {105, 5}}, room, {}), Vec2(-5, 0));
}

} // namespace
} // namespace wl
