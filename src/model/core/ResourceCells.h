// Reads a price or a reward from the three cells in which the tables write one: kind, key and amount.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"

namespace wl {

inline Resource ReadResource(CsvCursor& cells)
{
    return {cells.Get<DataType>(), cells.Int(), cells.Double()};
}

/// A run of `slots` of them. A slot of the kind None is empty and leaves no gap.
inline std::vector<Resource> ReadResources(CsvCursor& cells, int slots)
{
    std::vector<Resource> resources;
    for (int slot = 0; slot < slots; ++slot)
        if (Resource resource = ReadResource(cells); resource.GetDataType() != DataType::None)
            resources.push_back(std::move(resource));
    return resources;
}

inline Resource ReadResource(const CsvRow& row, int firstColumn)
{
    CsvCursor cells(row, firstColumn);
    return ReadResource(cells);
}

} // namespace wl
