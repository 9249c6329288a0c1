/// What the damage dealt in the sanctuary is worth.
#pragma once

#include "model/core/Resource.h"

namespace wl::SanctuaryScore {

/// Divine stones, not yet cut to a whole number, and never more than the player can hold.
Resource GetReward(double damage);
/// Keeps a new best, and makes every threshold that the damage has reached claimable.
void Record(double damage);
/// Grants the reward of a claimable threshold.
std::vector<Resource> Claim(int num);

} // namespace wl::SanctuaryScore
