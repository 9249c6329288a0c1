/// Making things from their recipes, and taking them apart again. A rule that refuses tells the player why.
#pragma once

namespace wl {

class Resource;

struct Crafting {
    static constexpr double MostAtOnce = 1e9;

    static bool MakeTreasure(const Resource& treasure, int count);
    static bool Synthesise(const Resource& element, double count);
    /// Only elements are asked for room: an item that comes back beyond its cap is lost.
    static bool Decompose(const Resource& element, double count);
};

} // namespace wl
