// Reads a price or a reward from the three cells in which the tables write one: kind, key and amount.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"

namespace wl {

inline Resource ReadResource(CsvCursor& cells)
{
    return {cells.Get<DataType>(), cells.Int(), cells.Double()};
}

inline Resource ReadResource(const CsvRow& row, int firstColumn)
{
    CsvCursor cells(row, firstColumn);
    return ReadResource(cells);
}

} // namespace wl
