// The random stat lines that the tiers open, one a tier: the stats on offer, and the player's three presets of lines.
#pragma once

#include "model/core/Player.h"
#include "model/core/Resource.h"
#include "model/growth/StatRollTable.h"
#include "model/online/GroupedRows.h"
#include "model/online/ServerTable.h"

#include <array>

namespace wl {

class PromotionStat : public StatRollTable<PromotionStat> {
public:
    static constexpr std::string_view File = "PromotionStat";

    static void Reset();
    static void SetData(int preset, int index, Stat stat, double value, int lock);
    /// Sends nothing: a reroll sets all its lines and then calls Save once.
    static void SetPromotionStat(int preset, int index, Stat stat, double value);
    /// Toggles the lock, and saves.
    static void SetLock(int preset, int index);
    static void Save(int preset);

    static Stat GetStat(int preset, int index) { return _Data.At(preset, index)._Stat; }
    static double GetStatValue(int preset, int index) { return _Data.At(preset, index)._StatValue; }
    static int GetLock(int preset, int index) { return _Data.At(preset, index)._Lock; }

    /// A badge: one of the preset's open lines has never been rolled.
    static void CheckChangeable(int preset);
    static bool GetChangeable(int preset) { return _Changeable.at(preset); }
    /// Of any preset.
    static bool GetChangeable();

    /// What the open lines of the active preset add to a stat.
    static double GetPresetStatValue(Stat stat);
    /// The same for all lines of any preset.
    static double GetPromotionStatValue(int preset, Stat stat);
    /// Whether a reroll would lose a strong line.
    static bool GetIsPower(int preset);

    /// Only an open line that has been rolled can be locked.
    static void ToggleLock(int preset, int index);
    static bool IsAllLocked(int preset);
    /// Each locked line makes the reroll of the others dearer.
    static Resource GetRerollCost(int preset);
    /// Rolls every open line that is not locked, and pays.
    static bool Reroll(int preset);

private:
    struct Data {
        Stat _Stat;
        double _StatValue;
        int _Lock;
    };

    static int CountLocks(int preset);
    static double SumLines(int preset, int count, Stat stat);
    static void LoadRow(const WireRow& row);
    static WireRow BuildRow(int preset);

    static inline GroupedRows<Data> _Data{"T_Promotion"};
    static inline std::array<bool, Player::PromotionPresetCnt> _Changeable{};
    static const ServerTable _Server;
};

} // namespace wl
