// The state of every chapter's star: its level, its overcome attempts, its guardian and its idle production.
#pragma once

#include "model/equipment/RedDotList.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class Star {
public:
    static constexpr int NoGuardian = 0;

    struct Data {
        int _Enchant;
        int _Overcome;
        /// Failed attempts since the last success.
        int _OvercomeCount;
        int _Guardian;
        /// The time stamp from which the idle reward accrues; 0 while the star does not produce.
        double _Time;
    };

    static void Reset();
    static void SetData(int key, const Data& data, bool network);

    static void AddEnchant(int key, int value);
    static void AddOvercome(int key, int value);
    static void AddOvercomeCount(int key, int value);
    static void SetOvercomeCount(int key, int value);
    static void SetGuardian(int key, int value);
    static void SetTime(int key, double value);

    static int GetEnchant(int key) { return _Data.At(key)._Enchant; }
    static int GetOvercome(int key) { return _Data.At(key)._Overcome; }
    static int GetOvercomeCount(int key) { return _Data.At(key)._OvercomeCount; }
    static int GetGuardian(int key) { return _Data.At(key)._Guardian; }
    static double GetTime(int key) { return _Data.At(key)._Time; }
    static int GetTotalEnchant();
    /// The chance of the next overcome in percent. Each failure raises it, even past 100.
    static int GetOvercomePer(int key);
    /// Whether another star holds the guardian.
    static bool CheckGuardian(int star, int guardian);

    /// Badges, kept by the star map: the stars whose idle reward is full, and those that can take their guardian.
    static void CheckRewardable(int key, bool full) { _RewardableList.Set(key, full); }
    static bool GetRewardable() { return _RewardableList.Any(); }
    static void CheckEquipable(int key, bool empty) { _EquipableList.Set(key, empty); }
    static bool GetEquipable(int key) { return _EquipableList.Contains(key); }
    static bool GetEquipable() { return _EquipableList.Any(); }

private:
    static void LoadRow(const WireRow& row);
    static WireRow BuildRow(int key);
    static void Save(int key);

    static inline KeyedRows<int, Data> _Data{"T_Star"};
    static inline RedDotList<int> _RewardableList, _EquipableList;
    static const ServerTable _Server;
};

} // namespace wl
