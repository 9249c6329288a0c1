// For each overcome level of a star: how far it can be upgraded, and the chance and price of overcoming that limit.
#pragma once

#include "model/core/Resource.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class OvercomeChapter {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetCount() { return _CSV.Size(); }

    static int GetLV(int overcome) { return _CSV.At(overcome)._LV; }
    /// In percent.
    static int GetLVPer(int overcome) { return _CSV.At(overcome)._LVPer; }
    static Resource GetCost(int overcome);

private:
    struct CSV {
        int _LV, _LVPer, _CostValue;
    };

    static inline KeyedRows<int, CSV> _CSV{"Overcome_Chapter"};
};

} // namespace wl
