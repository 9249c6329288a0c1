// The experience that each level of the cat asks for.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class EXP {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row) { _CSV.Add(_CSV.Size(), row.Long(0)); }

    /// The highest level.
    static int GetCnt() { return _CSV.Size() - 1; }
    /// The price of rising from the level.
    static std::int64_t GetEXP(int level) { return _CSV.At(level); }

private:
    static inline KeyedRows<int, std::int64_t> _CSV{"EXP"};
};

} // namespace wl
