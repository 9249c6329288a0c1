#include "engine/Random.h"

#include <random>

namespace wl {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64 generator;

} // namespace

void Random::Seed(uint64_t seed)
{
    generator.seed(seed);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(generator() % width));
}

float Random::Range(float min, float max)
{
    constexpr uint64_t steps = 1 << 24;
    const double fraction = static_cast<double>(generator() % (steps + 1)) / steps;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

} // namespace wl
