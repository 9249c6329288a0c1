/// The goods that a store product grants.
#pragma once

#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"

namespace wl {

class CsvRow;

class Package {
public:
    static constexpr int SlotCnt = 10;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);

    /// A skin whose key is negative in the table is the skin of the month: its key is the month's number.
    static std::vector<Resource> GetReward(int key);
    /// The same for a card, on which free and paid diamonds make one entry, at the place of the last of them.
    static std::vector<Resource> GetRewardBox(int key);

private:
    static inline KeyedRows<int, std::vector<Resource>> _CSV{"Package"};
};

} // namespace wl
