/*
 * Loads weighted rewards, several rows to a key, and draws one of a key's rows by weight with
 * DrawWeighted.
 */
#include "model/shop/Probability.h"

#include "model/core/ResourceCells.h"
#include "model/shop/Weighted.h"

namespace wl {

void Probability::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    _CSV.Add(key, {._Reward = ReadResource(cells), ._Weight = cells.Int()});
}

Resource Probability::GetData(int key)
{
    return DrawWeighted(_CSV.Group(key))._Reward;
}

} // namespace wl
