#include "engine/Random.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

TEST(Random, IntegersLeaveOutTheUpperBoundAndASeedRepeatsItsRun)
{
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

} // namespace
} // namespace wl
