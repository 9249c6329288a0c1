/// The cat's main equipment. Every owned rod adds its held attack percent; the equipped one adds its equip attack
/// percent and up to three rolled lines of extra stats. A rod's key is its row's position, from 0.
#pragma once

#include "model/core/Stat.h"
#include "model/equipment/Equipment.h"

#include <array>

namespace wl {

class CsvRow;
struct UpgradeFishingRod;

class FishingRod : public Equipment<FishingRod> {
public:
    static constexpr const char* Name = "FishingRod";
    static constexpr int RodsPerRarity = 4;
    static constexpr int MaxAddStatSlot = 3;
    /// The stats that a line can roll, in the order of the table's columns.
    static constexpr std::array _AddStatType = {Stat::acc, Stat::pen, Stat::atk_spd, Stat::cri_dmg, Stat::cri_chan};
    /// The ends of a roll's range.
    static constexpr int Lowest = 0;
    static constexpr int Highest = 1;

    struct Line {
        Stat _Stat;
        double _Value;
        bool _Lock;
    };

    static void ADD(const CsvRow& row);
    /// A `RareType` number, and the stars (1 to 4) within it.
    static int GetRare(int key) { return key / RodsPerRarity; }
    static int GetStar(int key) { return key % RodsPerRarity + 1; }
    /// The rod alone, without the ring of its grade behind it, which would fill a silhouette alike for every rod of
    /// a grade: "{texture}_shape".
    static const Picture* GetShape(int key);

    static void Reset();
    static void SetData(int key, int receive, int value, int enchant, std::vector<Line> lines = {});

    /// `add` previews that many more levels.
    static int GetAtkPer(int key, int add);
    static double GetTakeAtkPerValue(int key, int add);
    /// Of all owned rods together.
    static double GetTakeAtkPerValue();

    /// How many lines a reroll gives this rod; it has none before its first.
    static int GetAddStatSlot(int key) { return _CSV.At(key)._AddStatSlot; }
    static Resource GetAddStatCost(int key, int weight);
    /// The `Lowest` or `Highest` roll.
    static float GetAddStat(int key, Stat stat, int end);
    /// A fresh roll.
    static double GetAddStat(int key, Stat stat);

    static int GetAddStatCnt(int key) { return static_cast<int>(_Lines.At(key).size()); }
    static Stat GetAddStatType(int key, int num) { return LineAt(key, num)._Stat; }
    static double GetAddStatValue(int key, int num) { return LineAt(key, num)._Value; }
    /// 0 when no line has the stat.
    static double GetAddStatValue(int key, Stat stat);
    static bool GetLock(int key, int num) { return LineAt(key, num)._Lock; }
    static int GetLockCnt(int key);
    /// Whether the value is near the top of its range. With `unlessLocked`, a locked line `num` never is.
    static bool GetIsPowerStat(int key, int num, Stat stat, double value, bool unlessLocked);

    /// Rerolls: the locked lines move to the front, and the other slots are rolled anew. The caller has paid.
    static void SetAddStat(int key);
    /// Locks an open line, and opens a locked one.
    static void SetLock(int key, int num);

    /// Offers the rod when no better one is owned.
    static void CheckEquipChange(int key);

private:
    friend Equipment;
    friend Inventory;
    using Prices = UpgradeFishingRod;
    static constexpr int PromotionStep = 1;

    struct CSV : EquipmentRow {
        int _AtkPer;
        int _UpValue;
        int _TakeAtkPerValue;
        double _TakeAtkPerUpValue;
        int _AddStatSlot;
        Resource _AddStatCost;
        std::map<Stat, std::array<float, 2>> _AddStat;
    };

    static Line& LineAt(int key, int num);
    static void Load(const WireRow& row);
    static WireRow BuildRow(int key);
    static void ReportLoaded();
    static void ReportEnchant(int key, int levels);

    static inline KeyedRows<int, CSV> _CSV{Name};
    static inline KeyedRows<int, std::vector<Line>> _Lines{Name};
    static const ServerTable _Server;
};

} // namespace wl
