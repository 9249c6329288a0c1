/// The game's one random source. The same seed gives the same run on every machine.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace wl {

class Random {
public:
    static void Seed(uint64_t seed);
    /// From `min` up to, but without, `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);

    template <class T>
    static void Shuffle(std::vector<T>& items)
    {
        for (int count = static_cast<int>(items.size()); count > 1; --count)
            std::swap(items[count - 1], items[Range(0, count)]);
    }
};

} // namespace wl
