/// The twelve grade steps that a zodiac piece climbs by synthesis.
#pragma once

#include "model/online/KeyedRows.h"

namespace wl {

class CsvRow;

class ZodiacGradeEx {
public:
    static constexpr int StepCnt = 12;
    static constexpr int TopStep = StepCnt - 1;

    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);
    static int GetCnt() { return _CSV.Size(); }

    static int GetMaxEnchant(int step) { return _CSV.At(step)._MaxEnchant; }
    /// A `RareType` number.
    static int GetGrade(int step) { return _CSV.At(step)._Grade; }
    /// The stars shown, which are also the steps that a grade reset goes down.
    static int GetStar(int step) { return _CSV.At(step)._Star; }
    /// The generic pieces that a grade reset gives back.
    static int GetReset(int step) { return _CSV.At(step)._Reset; }
    /// How the materials of a synthesis are worded: above 0 as the same kind and step, else as any piece of the slot at
    /// the step `GetSyntheticKey`.
    static int GetSyntheticType(int step) { return _CSV.At(step)._SyntheticType; }
    static int GetSyntheticKey(int step) { return _CSV.At(step)._SyntheticKey; }
    /// How many materials a synthesis from this step takes.
    static int GetSyntheticValue(int step) { return _CSV.At(step)._SyntheticValue; }

private:
    struct CSV {
        int _MaxEnchant;
        int _Grade;
        int _Star;
        int _Reset;
        int _SyntheticType;
        int _SyntheticKey;
        int _SyntheticValue;
    };

    static inline KeyedRows<int, CSV> _CSV{"Zodiac_GradeEx"};
};

} // namespace wl
