// The stats that are bought with gold: the bonus and the price of their levels. The levels are counters of Accumulate.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class UpgradeStatus {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    /// The rows stand in the order of Stat, whatever their order in the file.
    static int GetCnt() { return _CSV.Size(); }
    static Stat GetStat(int index) { return _CSV.KeyAt(index); }

    static double GetValue(Stat stat, int level) { return _CSV.At(stat)._UpValue * level; }
    static int GetMaxLevel(Stat stat) { return _CSV.At(stat)._MaxLevel; }
    /// The gold for `count` levels from `level`, after the player's discount. The very first level is free.
    static Resource GetCost(Stat stat, int level, int count);

    /// The levels that one purchase buys: the step chosen on the growth screen, or as many as are left.
    static int GetGrowValue(Stat stat);
    /// The two extra-critical stats wait until critical chance is at its highest level.
    static bool IsLocked(Stat stat);
    /// For a badge: whether the player has more gold than some purchase costs.
    static bool GetUpgradeable();
    /// The price of the stat's next purchase.
    static Resource GetCost(Stat stat);
    /// Makes one purchase and returns the levels bought: none when it is refused.
    static int Upgrade(Stat stat);

private:
    struct CSV {
        double _UpValue;
        int _MaxLevel;
    };

    static inline KeyedRows<Stat, CSV> _CSV{"upgrade_status"};
};

} // namespace wl
