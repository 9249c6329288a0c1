// The bonuses that the player holds for a time or for good: watched for, bought or granted.
#pragma once

#include "base/Signal.h"
#include "model/core/Resource.h"
#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <array>

namespace wl {

struct Picture;

class Buff {
public:
    /// The paid buff that skips the videos and makes the ad buffs permanent.
    static constexpr int AdRemoval = 1000;

    /// For GetTexture.
    static constexpr int ListIcon = 0;
    static constexpr int StageIcon = 1;

    static void Clear();
    static void ADD(const CsvRow& row);

    /// The ad buffs, and the paid ones, in table order.
    static std::vector<int> GetKey();
    static std::vector<int> GetPayBuffKey();
    static const Picture* GetTexture(int key, int num);
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    /// The seconds that one gain lasts; 0 is for good.
    static double GetTime(int key);
    /// The rewarded-ad slot; below 0 for a paid buff.
    static int GetADKey(int key) { return _CSV.At(key)._AD; }
    /// The price of an ad buff: one view.
    static Resource GetAD(int key);
    static const std::string& GetProductID(int key) { return _CSV.At(key)._ProductID; }

    static void Reset();
    static void SetValue(int key, double time) { _Data.At(key) = time; }
    /// A timed buff's expiry. A permanent one is owned when this is above 0.
    static double GetValue(int key) { return _Data.At(key); }
    /// Gains the buff, or extends it while it runs.
    static void AddValue(int key);
    /// Seconds left; negative once it has run out.
    static double GetBuffTime(int key);
    static bool HasAdRemoval();

    /// The active buffs, in table order.
    static std::vector<int> GetBuff();
    /// What the active buffs add to a stat.
    static double GetBuff(Stat stat);

    /// The stage screen redraws its buff icons on this.
    static inline Signal<> _OnGained;

private:
    struct Bonus {
        Stat _Stat;
        int _Value;
    };

    struct CSV {
        std::array<std::string, 2> _Texture;
        std::string _Name;
        std::array<Bonus, 2> _Bonus;
        double _Time;
        int _AD;
        std::string _ProductID;
    };

    static bool IsActive(int key);
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Buff"};
    static inline KeyedRows<int, double> _Data{"Buff"};
    static const ServerTable _Server;
};

} // namespace wl
