/// The levels of each gacha: the EXP to complete one, its odds and its bonus. A gacha's row n is its level n, so each
/// begins with a row for level 0, which nothing reads.
#pragma once

#include "model/core/Resource.h"
#include "model/online/GroupedRows.h"

#include <array>

namespace wl {

class CsvRow;

class GachaType {
public:
    static constexpr int SlotCnt = 6;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);

    /// The first step of a pull: draws a slot, and gives the `Probability` table of the second step.
    static int Get_GachaType(int gachaKey, int level);
    /// The highest level.
    static int Get_LevelCnt(int gachaKey) { return _CSV.Size(gachaKey) - 1; }
    static int Get_GachaEXP(int gachaKey, int level) { return _CSV.At(gachaKey, level)._Exp; }
    /// A slot's weight, in thousandths of a percent, and its table.
    static int Get_PerValue(int gachaKey, int level, int slot)
    {
        return _CSV.At(gachaKey, level)._Slots.at(slot)._Weight;
    }
    static int Get_Probability(int gachaKey, int level, int slot)
    {
        return _CSV.At(gachaKey, level)._Slots.at(slot)._Probability;
    }
    /// The bonus for completing the level.
    static Resource Get_Reward(int gachaKey, int level) { return _CSV.At(gachaKey, level)._Reward; }

private:
    struct Slot {
        int _Weight;
        int _Probability;
    };

    struct CSV {
        int _Exp;
        std::array<Slot, SlotCnt> _Slots;
        Resource _Reward;
    };

    static inline GroupedRows<CSV> _CSV{"GachaType"};
};

} // namespace wl
