// The shape of a table from which random stat lines are rolled: the stats on offer, each with the range of its values.
#pragma once

#include "engine/Random.h"
#include "model/core/SystemMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

/// `Table` names its file in `File`.
template <class Table>
class StatRollTable {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row)
    {
        _CSV.Add(row.Get<Stat>(0), {._MinValue = row.Float(1), ._MaxValue = row.Float(2)});
        _CSV.SortByKey();
    }

    static int GetStatTypeCnt() { return _CSV.Size(); }
    static Stat GetStatType(int index) { return _CSV.KeyAt(index); }
    static float GetMinValue(Stat stat) { return _CSV.At(stat)._MinValue; }
    static float GetMaxValue(Stat stat) { return _CSV.At(stat)._MaxValue; }

    static Stat GetRandStatType() { return GetStatType(Random::Range(0, GetStatTypeCnt())); }
    static double GetRandStatValue(Stat stat)
    {
        return SystemMgr::StatRandom(stat, GetMinValue(stat), GetMaxValue(stat));
    }

    /// Whether a line is near the top of its range. An empty line never is, nor one of a stat no longer on offer.
    static bool GetIsPowerStat(Stat stat, double value)
    {
        constexpr float PowerShare = 0.9f;
        const CSV* range = _CSV.Find(stat);
        return range && value > range->_MaxValue * PowerShare;
    }

private:
    struct CSV {
        float _MinValue, _MaxValue;
    };

    static inline KeyedRows<Stat, CSV> _CSV{Table::File};
};

} // namespace wl
