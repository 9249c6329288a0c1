/*
 * Loads the grade step table, refusing a step that the twelve-place arrays kept for each kind
 * cannot hold.
 */
#include "model/equipment/ZodiacGradeEx.h"

#include "model/online/CsvRow.h"

namespace wl {

void ZodiacGradeEx::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int step = cells.Int();
    if (step < 0 || step > TopStep)
        row.Refuse(0, "the server's tables know only the grade steps 0 to 11");
    // Braced initialisers run from left to right, so the fields must keep the order of the
    // columns.
    _CSV.Add(step, {._MaxEnchant = cells.Int(),
                    ._Grade = cells.Int(),
                    ._Star = cells.Int(),
                    ._Reset = cells.Int(),
                    ._SyntheticType = cells.Int(),
                    ._SyntheticKey = cells.Int(),
                    ._SyntheticValue = cells.Int()});
}

} // namespace wl
