// What a level of a colleague's skill costs. It is always paid in that colleague's stones.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class UpgradeSkill {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row) { _CSV.Add(_CSV.Size(), row.Int(1)); }

    static int GetCount() { return _CSV.Size(); }
    /// The price of rising from the level.
    static int GetCost(int level) { return _CSV.At(level); }

private:
    static inline KeyedRows<int, int> _CSV{"Upgrade_Skill"};
};

} // namespace wl
