/*
 * Sells levels of stats for gold, several at a time. The step chosen by the player is cut to the
 * levels left, their prices are summed one by one, and Upgrade pays and raises the counter in
 * Accumulate. Price, step and lock are worked out from the counters at each call, so nothing here
 * has to be refreshed after a purchase.
 */
#include "model/growth/UpgradeStatus.h"

#include "model/core/Accumulate.h"
#include "model/core/Item.h"
#include "model/core/Mission.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Reduction.h"
#include "model/growth/Require.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

/// The price of rising from a level: 20 from level 1, and from each later level its triangular number more.
std::int64_t GetBasePrice(std::int64_t level)
{
    constexpr int PriceFromFirstLevel = 20;

    // Level 1 gives 1 and a price of 20, level 2 gives 4 and 23, level 3 gives 10 and 29. A
    // product of three consecutive numbers divides by 6 without remainder.
    const std::int64_t triangularSum = level * (level + 1) * (level + 2) / 6;
    return level == 0 ? 0 : PriceFromFirstLevel - 1 + triangularSum;
}

int GetPriceFactor(Stat stat)
{
    constexpr int CriticalDamage = 10;
    constexpr int CriticalChance = 100;

    switch (stat) {
    case Stat::cri_dmg:
    case Stat::criEx_dmg: return CriticalDamage;
    case Stat::cri_chan:
    case Stat::criEx_chan: return CriticalChance;
    default: return 1;
    }
}

} // namespace

void UpgradeStatus::Clear()
{
    _CSV.Clear();
}

void UpgradeStatus::ADD(const CsvRow& row)
{
    _CSV.Add(row.Get<Stat>(0), {._UpValue = row.Double(1), ._MaxLevel = row.Int(2)});
    _CSV.SortByKey();
}

Resource UpgradeStatus::GetCost(Stat stat, int level, int count)
{
    std::int64_t sum = 0;
    // Three levels from level 0 cost 0 + 20 + 23 = 43, or 430 for cri_dmg. The discount is applied
    // to the whole sum and the fraction cut once: a share of 0.9 turns 43 into 38.
    for (int step = 0; step < count; ++step)
        sum += GetBasePrice(level + step) * GetPriceFactor(stat);
    return {DataType::Item, Item::Gold, std::trunc(GetReducedShare(Stat::upg_cost_dec) * static_cast<double>(sum))};
}

int UpgradeStatus::GetGrowValue(Stat stat)
{
    // A step of 30 with 12 levels left gives 12; at the highest level it gives 0.
    return std::min(PrefsMgr::GetGrowValue(), GetMaxLevel(stat) - Accumulate::GetData(stat));
}

bool UpgradeStatus::IsLocked(Stat stat)
{
    return (stat == Stat::criEx_dmg || stat == Stat::criEx_chan) &&
           Accumulate::GetData(Stat::cri_chan) < GetMaxLevel(Stat::cri_chan);
}

bool UpgradeStatus::GetUpgradeable()
{
    return std::ranges::any_of(_CSV.Keys(), [](Stat stat) {
        // Without the first test, a stat at its highest level would light the badge, since no
        // levels cost 0.
        return GetGrowValue(stat) > 0 && !IsLocked(stat) && GetCost(stat).GetDataValue() < Item::GetValue(Item::Gold);
    });
}

Resource UpgradeStatus::GetCost(Stat stat)
{
    return GetCost(stat, Accumulate::GetData(stat), GetGrowValue(stat));
}

int UpgradeStatus::Upgrade(Stat stat)
{
    // Price and step are both taken before AddData, because both depend on the level that it
    // raises.
    const Resource cost = GetCost(stat);
    const int levels = GetGrowValue(stat);
    if (IsLocked(stat) || !cost.Check(true) || !Require(levels > 0, "UI_inventory_msg_08"))
        return 0;

    cost.Use();
    Accumulate::AddData(stat, levels);
    // Passes on the number of levels, not one for each purchase.
    Mission::CheckMission(Stat::Enchant, NameOf(stat), levels);
    return levels;
}

} // namespace wl
