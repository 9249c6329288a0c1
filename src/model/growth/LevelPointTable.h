// The shape of the four tables on which level points are spent. Row n holds the bonuses at level n and then the price
// of rising from it.
#pragma once

#include "model/core/ResourceCells.h"
#include "model/online/KeyedRows.h"

#include <array>

namespace wl {

/// `Table` names its file in `File`.
template <class Table, int BonusCount>
class LevelPointTable {
public:
    static void Clear() { _CSV.Clear(); }

    static void ADD(const CsvRow& row)
    {
        CsvCursor cells(row);
        CSV level;
        for (double& bonus : level._Bonus)
            bonus = cells.Double();
        level._Cost = ReadResource(cells);
        _CSV.Add(_CSV.Size(), std::move(level));
    }

    /// The highest level is one less.
    static int GetCount() { return _CSV.Size(); }
    static Resource GetCost(int level) { return _CSV.At(level)._Cost; }

protected:
    static double GetBonus(int level, int column) { return _CSV.At(level)._Bonus[column]; }

private:
    struct CSV {
        std::array<double, BonusCount> _Bonus;
        Resource _Cost;
    };

    static inline KeyedRows<int, CSV> _CSV{Table::File};
};

} // namespace wl
