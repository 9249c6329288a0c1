// The stats that take a percentage off something: a price, or a fish's health.
#pragma once

#include "model/core/Player.h"

#include <algorithm>

namespace wl {

/// The share that is left after so many percent are taken off. A tenth always remains.
inline double GetReducedShare(double percent)
{
    constexpr double LowestShare = 0.1;
    return std::max((100 - percent) / 100, LowestShare);
}

/// The same for the player's total of such a stat.
inline double GetReducedShare(Stat reduction)
{
    return GetReducedShare(Player::GetStat(reduction));
}

} // namespace wl
