// What each level of VIT gives: health and its regeneration.
#pragma once

#include "model/growth/LevelPointTable.h"

namespace wl {

class UpgradeVIT : public LevelPointTable<UpgradeVIT, 2> {
public:
    static constexpr std::string_view File = "upgrade_vit";

    static double GetHPPer(int level) { return GetBonus(level, 0); }
    static double GetHPGenPer(int level) { return GetBonus(level, 1); }
};

} // namespace wl
