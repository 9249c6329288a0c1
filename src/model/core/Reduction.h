// The stats that take a percentage off something: a price, or a fish's health.
#pragma once

#include "model/core/Player.h"

#include <algorithm>

namespace wl {

/// The share that is left after the player's total of such a stat. A tenth always remains.
inline double GetReducedShare(Stat reduction)
{
    constexpr double LowestShare = 0.1;
    return std::max((100 - Player::GetStat(reduction)) / 100, LowestShare);
}

} // namespace wl
