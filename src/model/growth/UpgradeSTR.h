// What each level of STR gives: attack, skill damage and a shorter wait between casts.
#pragma once

#include "model/growth/LevelPointTable.h"

namespace wl {

class UpgradeSTR : public LevelPointTable<UpgradeSTR, 3> {
public:
    static constexpr std::string_view File = "upgrade_str";

    static int GetAtk(int level) { return static_cast<int>(GetBonus(level, 0)); }
    static double GetSkillInc(int level) { return GetBonus(level, 1); }
    static double GetDelayDec(int level) { return GetBonus(level, 2); }
};

} // namespace wl
