/*
 * Keeps the overcome table, whose rows are keyed by arrival and not by a cell.
 */
#include "model/stage/OvercomeChapter.h"

#include "model/core/Item.h"

namespace wl {

void OvercomeChapter::Clear()
{
    _CSV.Clear();
}

void OvercomeChapter::ADD(const CsvRow& row)
{
    // The first row gets key 0, the next 1, so rows must come in order of level.
    _CSV.Add(_CSV.Size(), {._LV = row.Int(1), ._LVPer = row.Int(2), ._CostValue = row.Int(3)});
}

Resource OvercomeChapter::GetCost(int overcome)
{
    return {DataType::Item, Item::OvercomeMaterial, static_cast<double>(_CSV.At(overcome)._CostValue)};
}

} // namespace wl
