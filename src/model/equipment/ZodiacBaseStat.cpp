/*
 * Turns table rows into main stat values, where the enchant part grows evenly with the piece's
 * level.
 */
#include "model/equipment/ZodiacBaseStat.h"

#include "model/equipment/Zodiac.h"
#include "model/online/CsvRow.h"

namespace wl {

void ZodiacBaseStat::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int kind = cells.Int();
    _CSV.Add(kind, {._StatType = cells.Get<Stat>(), ._StatValue = cells.Int(), ._UpValue = cells.Int()});
}

double ZodiacBaseStat::GetEnchantStat(int id, int kind, int step)
{
    // A base of 100 with a gain of 5 gives 115 at enchant 3.
    return GetStatValue(kind, step) + static_cast<double>(GetUpValue(kind, step)) * Zodiac::GetEnchant(id);
}

} // namespace wl
