/*
 * Pays mine gold to the player at once and returns the amounts, so a caller may show them but must
 * not receive them again.
 */
#include "model/modes/MineCatch.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/stage/CatchReward.h"

#include <cmath>

namespace wl::MineCatch {

std::vector<Resource> PayLanded(double rillingGold)
{
    Resource gold = CatchReward::GetGold();
    gold.SetMultiple(Player::GetStat(Stat::gold_inc) / 100);
    // The fraction is dropped, so 12.9 pays 12.
    const Resource bonus(DataType::Bonus, Item::Gold, std::trunc(rillingGold));
    gold.Receive();
    bonus.Receive();
    return {gold, bonus};
}

Resource PaySwimmer()
{
    Resource gold = CatchReward::GetGold();
    gold.Receive();
    return gold;
}

} // namespace wl::MineCatch
