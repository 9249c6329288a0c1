/// The weighted reward tables that gacha pulls and random boxes draw from. A weight is in thousandths of a percent.
#pragma once

#include "model/core/Resource.h"
#include "model/online/GroupedRows.h"

namespace wl {

class CsvRow;

class Probability {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);

    /// One draw; nothing is granted.
    static Resource GetData(int key);

    /// A table's rows by number, for the rate screens.
    static int GetCnt(int key) { return _CSV.Size(key); }
    static int GetProbability(int key, int num) { return _CSV.At(key, num)._Weight; }
    static Resource GetReward(int key, int num) { return _CSV.At(key, num)._Reward; }

private:
    struct CSV {
        Resource _Reward;
        int _Weight;
    };

    static inline GroupedRows<CSV> _CSV{"Probability"};
};

} // namespace wl
