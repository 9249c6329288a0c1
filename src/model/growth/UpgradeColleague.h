// What a level of a colleague costs, in the common colleague material and in the colleague's own stones.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class UpgradeColleague {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row)
    {
        _CSV.Add(_CSV.Size(), {._MainCost = row.Double(2), ._SubCost = row.Double(4)});
    }

    static int GetCount() { return _CSV.Size(); }
    /// The material, and the stones, for rising from the level.
    static double GetMainCost(int level) { return _CSV.At(level)._MainCost; }
    static double GetSubCost(int level) { return _CSV.At(level)._SubCost; }

private:
    struct CSV {
        double _MainCost, _SubCost;
    };

    static inline KeyedRows<int, CSV> _CSV{"Upgrade_Colleague"};
};

} // namespace wl
