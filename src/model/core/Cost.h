/*
 * Names the keys of the price table and declares how it is filled and read.
 */
#pragma once

#include "model/core/Resource.h"

namespace wl {

class CsvRow;

/// The fixed prices of the game.
class Cost {
public:
    // These numbers are matched against the table's key column, so changing one picks another
    // price.
    enum Key : int {
        StardustLake = 0,
        MagicPlanet = 1,
        TreasureHunt = 2,
        ElementCollect = 3,
        Sanctuary = 4,
        FishingBattle = 5,
        Nickname = 6,
        AbilityRoll = 7,
        Profile = 8,
        GoldMine = 9,
        ZodiacReset = 10,
        SkillSlot = 11,
    };

    static void Clear();
    static void ADD(const CsvRow& row);

    static Resource GetCost(int key);
};

} // namespace wl
