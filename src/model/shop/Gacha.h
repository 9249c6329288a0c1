/// The five gachas: their prices, and the player's level in each. Every pull is a point of EXP, the level decides the
/// odds, and each completed level pays a bonus. The zodiac gacha keeps its level and pays for every full bar instead.
#pragma once

#include "model/core/Resource.h"
#include "model/equipment/RedDotList.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class CsvRow;

struct GachaKey {
    static constexpr int FishingRod = 0;
    static constexpr int Artifact = 100;
    static constexpr int Zodiac = 200;
    static constexpr int CatSkill = 300;
    static constexpr int Guardian = 400;

    /// The name of the `DataType` that a gacha gives, which is also the key of that kind's text.
    static std::string_view GetKind(int key);
};

/// The ways to buy pulls.
struct GachaOption {
    static constexpr int Single = 0;
    static constexpr int Ten = 1;
    static constexpr int Thirty = 2;
    static constexpr int Video = 3;
    static constexpr int Cnt = 4;
};

class Gacha {
public:
    static constexpr int FirstLevel = 1;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    /// The gachas of a tab, in table order.
    static std::vector<int> GetKey(int tab);
    static std::string GetName(int key);
    static const Picture* GetTexture(int key);
    /// The sprite behind its row.
    static const std::string& GetBG(int key) { return _CSV.At(key)._BG; }
    /// The price of a `GachaOption`, and the pulls that it buys.
    static Resource GetResource(int key, int option) { return _CSV.At(key)._Options.at(option)._Cost; }
    static int GetGachaCnt(int key, int option) { return _CSV.At(key)._Options.at(option)._GachaCnt; }

    static void Reset();
    /// Takes a stored row. A level that the table does not have counts as the nearest one.
    static void SetValue(int key, int level, int exp, int reward);
    static int GetLevel(int key) { return _Data.At(key)._Level; }
    static int GetEXP(int key) { return _Data.At(key)._EXP; }
    /// What fills the bar of its present level.
    static int GetNeededEXP(int key);
    /// The level bonuses claimed so far.
    static int GetReward(int key) { return _Data.At(key)._Reward; }
    /// Whether the highest level's bar is full.
    static bool GetLVMax(int key);

    /// Gains at most one level a call.
    static void Add_EXP(int key, int exp);
    /// Takes EXP away, for the zodiac bonus.
    static void Set_EXP(int key, int exp);
    static void AddReward(int key);

    /// Whether a bonus can be claimed.
    static bool GetRewardable(int key) { return _RewardableList.Contains(key); }
    static bool GetRewardable() { return _RewardableList.Any(); }

private:
    struct Option {
        Resource _Cost;
        int _GachaCnt;
    };

    struct CSV {
        int _Tab;
        std::string _Name;
        std::string _Texture;
        std::string _BG;
        std::vector<Option> _Options{};
    };

    struct Data {
        int _Level = FirstLevel;
        int _EXP = 0;
        int _Reward = 0;
    };

    static void CheckRewardable(int key);
    static void Changed(int key);
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Gacha"};
    static inline KeyedRows<int, Data> _Data{"Gacha"};
    static inline RedDotList<int> _RewardableList;
    static const ServerTable _Server;
};

} // namespace wl
