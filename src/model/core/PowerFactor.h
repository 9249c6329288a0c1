#pragma once

#include "base/Signal.h"
#include "model/core/ChangeListener.h"
#include "model/core/Stat.h"

#include <string>

namespace wl {

class CsvRow;

/// Combat power: a weighted sum of the cat's stats. Whoever changes a stat calls `SetPower` when the change is
/// complete.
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
    static void SetPower();
    static double GetPower();

    /// A stat of the cat in the scene, with its running buffs. While there is no cat the player's total is used.
    static Query<double(Stat)> _CatStat;
};

} // namespace wl
