/// The main stat of each zodiac kind at each grade step. A kind's rows stand in the order of the steps.
#pragma once

#include "model/core/Stat.h"
#include "model/online/GroupedRows.h"

namespace wl {

class CsvRow;

class ZodiacBaseStat {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);

    /// Only a label: the slot decides which total the value joins.
    static Stat GetStatType(int kind, int step) { return _CSV.At(kind, step)._StatType; }
    static int GetStatValue(int kind, int step) { return _CSV.At(kind, step)._StatValue; }
    static int GetUpValue(int kind, int step) { return _CSV.At(kind, step)._UpValue; }
    /// The value of that kind and step at the enchant level of piece `id`.
    static double GetEnchantStat(int id, int kind, int step);

private:
    struct CSV {
        Stat _StatType;
        int _StatValue;
        int _UpValue;
    };

    static inline GroupedRows<CSV> _CSV{"Zodiac_Base_Stat"};
};

} // namespace wl
