/// Claiming what a gacha pays for its levels. The bonuses are taken one by one, in the order of the levels.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class GachaBonus {
public:
    enum class State { Claimed, Claimable, NotYet };

    static State GetState(int key, int level);
    /// Grants that level's bonus if it is claimable, and returns what came.
    static std::vector<Resource> Claim(int key, int level);
    /// Trades one full bar of the zodiac gacha for its bonus, and returns what came; a refusal is told to the player.
    static std::vector<Resource> ClaimZodiac();
};

} // namespace wl
