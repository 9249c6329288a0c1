#pragma once

#include "base/Signal.h"
#include "model/core/ChangeListener.h"
#include "model/core/Stat.h"

namespace wl {

/// The lifetime counters that achievements, passes, events and the guide measure. The stats below `Stat::Length` are
/// stored; others are derived from their owners at every read, as `CounterFacts` says.
class Accumulate : public ChangeListener<Stat> {
public:
    static void Reset();

    /// 0 for a stat that is neither stored nor derived (`CounterFacts`).
    static int GetData(Stat type);
    /// Sets a counter without announcing it.
    static void SetData(Stat type, int data, bool network);
    /// Adds to a stored counter, has everything that measures it look again, and announces it.
    static void AddData(Stat type, int data);

    /// The cat's level has opened this slot of the skill bar, or changed its lock mark: the bar redraws it with the
    /// skill that it holds.
    static inline Signal<int> _OnSkillSlotUnlocked;
};

} // namespace wl
