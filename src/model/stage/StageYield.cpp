/*
 * Builds reward lists for a stage from the Stage and Fish tables. The catch list carries plain
 * amounts with a chance attached to each, while the idle list has the player's bonuses multiplied
 * in. CollectOffline turns the time since the saved stamp into whole minutes, runs them through
 * the idle list for the current stage, grants what fits and moves the stamp to the present.
 */
#include "model/stage/StageYield.h"

#include "model/core/Config.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/core/SystemMgr.h"
#include "model/stage/CatchReward.h"
#include "model/stage/Fish.h"
#include "model/stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

using CatchReward::Factor;

constexpr double Percent = 100;
constexpr float SecondsPerMinute = 60;

// An element gets the general material bonus times that of its own kind. Keys 3 to 6 select the
// four bonuses in order, so key 4 gives index 1, the water bonus; other element keys get the
// general bonus alone, and other types of reward get 1.
double MaterialFactor(const Resource& reward)
{
    constexpr int FirstElement = 3;
    constexpr Stat Bonuses[] = {Stat::mat_fire_inc, Stat::mat_water_inc, Stat::mat_wind_inc, Stat::mat_land_inc};

    if (reward.GetDataType() != DataType::Element)
        return 1;
    const int element = reward.GetDataKey() - FirstElement;
    return Factor(Stat::mat_inc) * (element >= 0 && element < std::ssize(Bonuses) ? Factor(Bonuses[element]) : 1);
}

} // namespace

double StageYield::GetRodChance(int stage)
{
    // Rounding down comes before the change to percent, so the chance stays a whole number of
    // ten-thousandths: 125 with a factor of 1.1 gives 137.5, then 137, then 1.37 percent.
    return std::floor(Factor(Stat::mat_wp_inc) * Stage::GetPerWeapon(stage)) / (Stage::WeaponChanceScale / Percent);
}

std::vector<Resource> StageYield::GetCatchList(int stage)
{
    std::vector<Resource> list;
    const auto add = [&](Resource reward, double chance) {
        reward.SetTemp(chance);
        list.push_back(std::move(reward));
    };
    add(Resource(DataType::Item, Item::Exp, Stage::GetSeedEXP(stage)), Certain);
    add(Resource(DataType::Item, Item::Gold, Stage::GetSeedGold(stage)), Certain);
    for (const std::string& fish : Stage::GetFishKey(stage))
        add(Fish::GetReward(fish), Certain);
    add(Resource(DataType::FishingRod, Stage::GetDropWeapon(stage), 1), GetRodChance(stage));
    // Percent is a double and is multiplied in first, which keeps fractions: 25 in 1000 becomes
    // 2.5 percent rather than 2.
    add(Stage::GetReward1(stage), Stage::GetReward1Per(stage) * Percent / Stage::DropChanceScale);
    add(Stage::GetReward0(stage), Stage::GetReward0Per(stage) * Percent / Stage::DropChanceScale);
    return list;
}

std::vector<Resource> StageYield::GetIdleRewards(int stage, int minutes)
{
    std::vector<Resource> rewards;
    const auto add = [&](Resource reward, double multiple) {
        reward.SetMultiple(multiple);
        // The test follows the bonus, so 0.8 with a factor of 1.5 comes to 1.2 and is kept.
        if (reward.GetDataValue() >= 1)
            rewards.push_back(std::move(reward));
    };
    add({DataType::Item, Item::Gold, Stage::GetAutoGold(stage, minutes)},
        Factor(Stat::gold_inc) * Factor(Stat::goldEx_inc));
    add({DataType::Item, Item::Exp, Stage::GetAutoEXP(stage, minutes)},
        Factor(Stat::exp_inc) * Factor(Stat::expEX_inc));
    const std::vector<std::string>& species = Stage::GetFishKey(stage);
    for (const std::string& fish : species) {
        // The material is fetched before it is added because its bonus depends on its type and
        // key.
        const Resource material = Fish::GetAutoReward(fish, minutes, static_cast<int>(species.size()));
        add(material, MaterialFactor(material));
    }
    add({DataType::FishingRod, Stage::GetDropWeapon(stage), Stage::GetAutoWeapon(stage, minutes)},
        Factor(Stat::mat_wp_inc));
    add(Stage::GetAutoReward1(stage, minutes), 1);
    add(Stage::GetAutoReward0(stage, minutes), Factor(Stat::mat_enchan_inc));
    return rewards;
}

StageYield::Offline StageYield::CollectOffline(size_t slots)
{
    const double now = SystemMgr::GetTimestamp();
    // Time beyond the configured maximum is not paid, and the capped value is also what the caller
    // gets as the elapsed seconds.
    const float counted = std::min(static_cast<float>(now - Player::GetOffline()),
                                   static_cast<float>(Config::GetValue("Offline_MaximumTime")));
    // Only whole minutes pay: 150 seconds count as 2.
    std::vector<Resource> rewards = GetIdleRewards(Player::GetStageNow(), static_cast<int>(counted / SecondsPerMinute));
    // Entries are cut from the end, so with few slots gold and experience are kept before
    // materials, the rod and the drops. The entries cut off are not granted later.
    rewards.resize(std::min(rewards.size(), slots));
    for (const Resource& reward : rewards)
        reward.Receive();
    // The stamp is the same clock reading that ended the paid period, so time that passes during
    // the grants counts towards the next collection. Seconds short of a minute lapse.
    Player::SetOffline(now, true);
    PowerFactor::SetPower();
    return {counted, std::move(rewards)};
}

} // namespace wl
