// What a stage of the current chapter offers for a catch, and what it pays for the time that the player was away.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class StageYield {
public:
    /// The side value of an entry that every catch pays.
    static constexpr double Certain = -1;

    struct Offline {
        double _Seconds;
        std::vector<Resource> _Rewards;
    };

    /// In percent, with the player's bonus.
    static double GetRodChance(int stage);
    /// The amounts before bonuses, each with its chance in percent as its side value.
    static std::vector<Resource> GetCatchList(int stage);

    /// What so many idle minutes pay, with bonuses; whatever comes to less than one is left out.
    static std::vector<Resource> GetIdleRewards(int stage, int minutes);
    /// Grants at most `slots` rewards for the time since the last collection, up to its cap, and starts that time anew.
    static Offline CollectOffline(size_t slots);
};

} // namespace wl
