/*
 * Checks the bounds and the repeatability of Random, whose generator is shared, so each test seeds
 * it before drawing.
 */
#include "engine/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace wl {
namespace {

TEST(Random, IntegersLeaveOutTheUpperBoundAndASeedRepeatsItsRun)
{
    // Seeding inside the helper starts every run from the beginning, which is why two calls with 7
    // must agree.
    const auto roll = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> rolls(200);
        std::ranges::generate(rolls, [] { return Random::Range(-1, 2); });
        return rolls;
    };
    const std::vector<int> rolls = roll(7);
    EXPECT_THAT(std::set(rolls.begin(), rolls.end()), testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(roll(7), rolls);
    EXPECT_NE(roll(8), rolls);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(Random, RangesKeepToTheirBounds)
{
    Random::Seed(11);
    // _Low and _High are both inclusive. A maximum at or below the minimum gives the minimum, as
    // 9..2 gives 9. The last width does not fit an int.
    const struct {
        int _Min, _Max, _Low, _High;
    } whole[] = {
        {0, 1, 0, 0}, {5, 5, 5, 5}, {9, 2, 9, 9}, {-3, 0, -3, -1}, {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},
    };
    for (const auto& c : whole)
        for (int i = 0; i < 500; ++i) {
            const int roll = Random::Range(c._Min, c._Max);
            ASSERT_GE(roll, c._Low) << c._Min << ".." << c._Max;
            ASSERT_LE(roll, c._High) << c._Min << ".." << c._Max;
        }

    // A real range as narrow as two of a float's steps yields both of its ends, and nothing outside them.
    const float low = 1, high = std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f);
    // Only three floats lie in this range, so 500 rolls are ample to meet both ends.
    std::set<float> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(Random::Range(low, high));
    EXPECT_TRUE(seen.contains(low));
    EXPECT_TRUE(seen.contains(high));
    EXPECT_EQ(*seen.begin(), low);
    EXPECT_EQ(*seen.rbegin(), high);
    EXPECT_EQ(Random::Range(-2.5f, -2.5f), -2.5f);
    for (int i = 0; i < 500; ++i) {
        const float roll = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(roll, -1.0f);
        ASSERT_LE(roll, 1.0f);
    }
}

} // namespace
} // namespace wl
