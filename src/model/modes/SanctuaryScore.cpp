/*
 * Turns sanctuary damage into stones and into claimable threshold rewards. Record marks the
 * thresholds that the damage meets, and Claim pays only a threshold so marked.
 */
#include "model/modes/SanctuaryScore.h"

#include "model/core/Config.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/modes/ExploreReward.h"
#include "model/stage/ChapterKey.h"

namespace wl::SanctuaryScore {

using ChapterKey::Sanctuary;

Resource GetReward(double damage)
{
    const double stones = damage / Config::GetValue("Reward_Sanctuary");
    // If the divisor were 1000, damage of 2500 would give 2.5 stones.
    return {DataType::Item, Item::ColleagueMaterial, std::min(stones, Item::GetMax(Item::ColleagueMaterial))};
}

void Record(double damage)
{
    // An equal score is not a new best and stores nothing.
    if (damage > Player::GetSanctuary())
        Player::SetSanctuary(damage, true);
    for (int num = 0; num < ExploreReward::GetCnt(Sanctuary); ++num)
        if (ExploreReward::GetScore(Sanctuary, num) <= damage)
            ExploreReward::SetValue(Sanctuary, num, ExploreReward::Reached, true);
}

std::vector<Resource> Claim(int num)
{
    // Marking the threshold as Received below makes a second claim end here with nothing.
    if (ExploreReward::GetValue(Sanctuary, num) != ExploreReward::Reached)
        return {};
    std::vector<Resource> granted = ExploreReward::GetReward(Sanctuary, num).Receive();
    ExploreReward::SetValue(Sanctuary, num, ExploreReward::Received, true);
    return granted;
}

} // namespace wl::SanctuaryScore
