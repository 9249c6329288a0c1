// The total cat-skill level, which rewards the sum of all cat skills' enchant levels with a bonus to skill_inc.
#pragma once

#include "model/core/Stat.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

class SkillTotal {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static int GetLevelCnt() { return _CSV.Size(); }

    /// The enchant total at which the level ends; 0 for a level that has no row.
    static int GetValue(int level);
    /// Only names the bonus on the screen.
    static Stat GetStatType(int level) { return _CSV.At(level)._StatType; }
    static int GetStatValue(int level) { return _CSV.At(level)._StatValue; }
    /// The level that counts, worked out from the enchant total.
    static int GetLV();

    /// The server also keeps a track of level and experience, which the enchants feed. No bonus depends on it.
    static void Reset();
    static void SetValue(int level, int exp);
    static void Add_EXP(int exp);
    static bool GetLVMax();
    static int GetLevel() { return _Level; }
    static int GetEXP() { return _EXP; }

private:
    static constexpr int FirstLevel = 1;

    struct CSV {
        int _Value;
        Stat _StatType;
        int _StatValue;
    };

    static WireRow BuildRow();

    static inline KeyedRows<int, CSV> _CSV{"SkillTotal"};
    static inline int _Level = FirstLevel;
    static inline int _EXP = 0;
    static const ServerTable _Server;
};

} // namespace wl
