// What each level of WIS gives: more experience, more gold and accuracy.
#pragma once

#include "model/growth/LevelPointTable.h"

namespace wl {

class UpgradeWIS : public LevelPointTable<UpgradeWIS, 3> {
public:
    static constexpr std::string_view File = "upgrade_wis";

    static double GetEXPInc(int level) { return GetBonus(level, 0); }
    static double GetGoldInc(int level) { return GetBonus(level, 1); }
    static double GetAcc(int level) { return GetBonus(level, 2); }
};

} // namespace wl
