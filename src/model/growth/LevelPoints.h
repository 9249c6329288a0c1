// Spending level points on the four stats that take them, and getting them back. The levels are counters of Accumulate.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <array>

namespace wl {

class LevelPoints {
public:
    static constexpr std::array Stats = {Stat::STR, Stat::DEX, Stat::WIS, Stat::VIT};

    struct Bonus {
        Stat _Stat;
        double _Value;
    };

    static int GetMaxLevel(Stat stat);
    static bool IsMax(Stat stat);
    /// The two or three stats that it raises, with their values at the level.
    static std::vector<Bonus> GetBonuses(Stat stat, int level);
    /// The price of its next level.
    static Resource GetCost(Stat stat);
    /// One level; a refusal says why.
    static bool Upgrade(Stat stat);

    static Resource GetResetCost();
    /// Takes every level back for one point each, whatever it had cost. With nothing to take back, nothing is paid.
    static bool Reset();
};

} // namespace wl
