/*
 * Stores each level's EXP, slots and bonus, and picks a slot by weight for the first step of a
 * pull.
 */
#include "model/shop/GachaType.h"

#include "model/core/ResourceCells.h"
#include "model/shop/Weighted.h"

namespace wl {

void GachaType::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    CSV level;
    level._Exp = cells.Int();
    // The braces read the weight cell before the table cell, for each slot in turn.
    for (Slot& slot : level._Slots)
        slot = {._Weight = cells.Int(), ._Probability = cells.Int()};
    level._Reward = ReadResource(cells);
    _CSV.Add(key, std::move(level));
}

int GachaType::Get_GachaType(int gachaKey, int level)
{
    return DrawWeighted(_CSV.At(gachaKey, level)._Slots)._Probability;
}

} // namespace wl
