#pragma once

#include "base/Signal.h"
#include "model/core/ChangeListener.h"
#include "model/core/Stat.h"

#include <string>

namespace wl {

class CsvRow;

/// Combat power: a weighted sum of the cat's stats. A write of any table that the stats are summed from marks it stale,
/// and the end of the frame computes it once and announces it if it has moved, so no change of a stat need ask.
class PowerFactor : public ChangeListener<std::string> {
public:
    /// The key under which each recomputation is announced.
    static constexpr const char* ChangeKey = "Power";

    static void Clear();
    static void ADD(const CsvRow& row);

    static int GetCnt();
    static Stat GetKey(int index);
    /// The cat's `atk_per` with the rod's attack in full, though only a share of that counts toward the stat.
    static double GetAtkPer();
    /// Computes the power and announces it, moved or not, with the power toast if it has moved.
    static void SetPower();
    static double GetPower();
    /// Something that the stats are summed from has changed.
    static void MarkStale();
    /// If a change has marked the power stale since it was first computed, computes it, and announces it if it has
    /// moved. Not while a `Hold` lives.
    static void Settle();

    /// Keeps the power as it is shown while a screen reveals what has changed it; that screen then calls `SetPower`.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    /// A stat of the cat in the scene, with its running buffs. While there is no cat the player's total is used.
    static Query<double(Stat)> _CatStat;
};

} // namespace wl
