/*
 * Looks up a price by its integer key in a table that `ADD` fills, with the key in column 0 and
 * the resource from column 1 on.
 */
#include "model/core/Cost.h"

#include "model/core/ResourceCells.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

KeyedRows<int, Resource> prices("Cost");

} // namespace

void Cost::Clear()
{
    prices.Clear();
}

void Cost::ADD(const CsvRow& row)
{
    prices.Add(row.Int(0), ReadResource(row, 1));
}

Resource Cost::GetCost(int key)
{
    return prices.At(key);
}

} // namespace wl
