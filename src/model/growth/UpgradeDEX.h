// What each level of DEX gives: attack speed and both kinds of critical damage.
#pragma once

#include "model/growth/LevelPointTable.h"

namespace wl {

class UpgradeDEX : public LevelPointTable<UpgradeDEX, 3> {
public:
    static constexpr std::string_view File = "upgrade_dex";

    static double GetAtkSpd(int level) { return GetBonus(level, 0); }
    static double GetCriDmg(int level) { return GetBonus(level, 1); }
    static double GetCriExDmg(int level) { return GetBonus(level, 2); }
};

} // namespace wl
