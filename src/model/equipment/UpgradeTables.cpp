/*
 * Reads the price or chance of each enchant level, with the row count so far as the level, and
 * works out discounted costs and zodiac refunds.
 */
#include "model/equipment/UpgradeTables.h"

#include "model/core/Player.h"
#include "model/core/ResourceCells.h"

#include <algorithm>

namespace wl {

template <class Table>
void EnchantPrices<Table>::ADD(const CsvRow& row)
{
    CsvCursor cells(row, Table::FirstCell);
    _CSV.Add(GetCount(), ReadResource(cells));
}

template <class Table>
Resource EnchantPrices<Table>::GetDiscountedCost(int lv, int itemMultiple)
{
    constexpr double LowestShare = 0.1;

    Resource cost = GetCost(lv);
    // A discount of 30 leaves a share of 0.7; 95 would leave 0.05 and is held at 0.1. The item's
    // multiple comes after that floor.
    cost.SetMultiple(std::max((100 - Player::GetStat(Stat::eqg_cost_dec)) / 100, LowestShare) * itemMultiple);
    return cost;
}

template class EnchantPrices<UpgradeFishingRod>;
template class EnchantPrices<UpgradeArtifact>;
template class EnchantPrices<UpgradeGuardian>;
template class EnchantPrices<UpgradeZodiac>;

double UpgradeZodiac::GetRefund(int enchant)
{
    constexpr double RefundDivisor = 10;

    double spent = 0;
    // Enchant 3 sums levels 0 to 2: prices of 10, 20 and 30 refund 6.
    for (int lv = 0; lv < enchant; ++lv)
        spent += GetCostValue(lv);
    return spent / RefundDivisor;
}

void UpgradeTreasure::ADD(const CsvRow& row)
{
    _CSV.Add(GetCount(), row.Float(1));
}

} // namespace wl
