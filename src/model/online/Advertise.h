// The rewarded-ad slots: how often a day and how soon again each offer can be watched, and what the player has left.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class Advertise {
public:
    /// The slots that the game names. Those of buffs and gacha pages are also named by their table rows.
    static constexpr int FishingRodDraw = 0;
    static constexpr int ArtifactDraw = 1;
    static constexpr int SecondReward = 3;          ///< Also the offline reward.
    static constexpr int FirstColleagueAbility = 8; ///< Plus the colleague's type.
    static constexpr int ZodiacDraw = 12;
    static constexpr int CatSkillDraw = 13;
    static constexpr int GuardianDraw = 14;

    static void Clear();
    static void ADD(const CsvRow& row);
    /// Views a day; 0 when the slot is not counted.
    static int GetMax(int key) { return _CSV.At(key)._Max; }
    /// Seconds between two views; 0 for none.
    static int GetCool(int key) { return _CSV.At(key)._Cool; }

    static void Reset();
    static void SetData(int key, int value, double time);
    /// Views left.
    static int GetValue(int key) { return _Data.At(key)._Value; }
    /// The time stamp from which the slot may be watched again.
    static double GetTime(int key) { return _Data.At(key)._Time; }
    static double GetRemainTime(int key);

    /// Spends a view, after its video.
    static void Show(int key);
    /// For badges. A slot that is not counted never shows as watchable.
    static bool GetWatchable(int key);

private:
    struct CSV {
        int _Max;
        int _Cool;
    };

    struct Data {
        int _Value;
        double _Time;
    };

    static bool IsUnlocked(int key);
    static WireRow BuildRow(int key);

    static inline KeyedRows<int, CSV> _CSV{"Advertise"};
    static inline KeyedRows<int, Data> _Data{"Advertise"};
    static const ServerTable _Server;
};

} // namespace wl
