// What the fish of the stage being played pay. Each payment grants, reports and records, and returns the rewards in
// the order in which they are shown.
#pragma once

#include "model/core/Resource.h"
#include "model/core/Stat.h"

namespace wl::CatchReward {

/// The player's total of a bonus stat as a multiplier: 100 gives 1.
double Factor(Stat stat);
/// The stage's gold with both gold bonuses, not yet granted.
Resource GetGold();
/// Enters the species in the collection book.
void MarkCaught(const std::string& fishKey);

/// A fish landed on the main stage; `count` is 2 for a double catch.
std::vector<Resource> PayLanded(const std::string& fishKey, int count, double rillingGold);
/// A swimming fish struck on the main stage.
std::vector<Resource> PaySwimmer(const std::string& fishKey);
std::vector<Resource> PayBoss(const std::string& fishKey, double rillingGold);
/// Counts the win, and makes the stage after the boss's the next one, unless that was the chapter's last. The server
/// is told of the next one at once, so that a game closed before the result is gone comes back there.
void ClearStage();

} // namespace wl::CatchReward
