/// Monthly passes: while one runs, each day's attendance also pays its daily rewards.
#pragma once

#include "model/core/Resource.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

class Monthly {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static const Picture* GetTexture(int key);
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    /// The seconds that one purchase adds.
    static double GetTime(int key) { return _CSV.At(key)._Time; }
    /// A day's rewards.
    static const std::vector<Resource>& GetReward(int key) { return _CSV.At(key)._Reward; }

    static void Reset();
    static void SetValue(int key, double time) { _Data.At(key) = time; }
    /// The expiry; 0 when it was never bought.
    static double GetValue(int key) { return _Data.At(key); }
    /// Extends a running pass, and starts any other from now.
    static void AddValue(int key);
    /// Pays a day of every running pass, and shows what came.
    static void CheckMonthly();

private:
    struct CSV {
        std::string _Texture;
        std::string _Name;
        std::string _Desc;
        double _Time;
        std::vector<Resource> _Reward;
    };

    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Monthly"};
    static inline KeyedRows<int, double> _Data{"Monthly"};
    static const ServerTable _Server;
};

} // namespace wl
