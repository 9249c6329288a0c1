// The ten slots of the skill bar: the colleagues' four main slots, their four extra slots, and the cat's two.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class SkillSlot {
public:
    static constexpr int Count = 10;
    static constexpr int FirstExtra = 4;
    static constexpr int FirstCat = 8;

    enum class State { Locked, Buyable, Open };

    static State GetState(int slot);
    /// 0 for an empty slot.
    static int GetSkill(int slot);
    /// Whether a colleague's slot is open and empty.
    static bool HasEmpty();

    /// How long a buff or debuff skill stays active.
    static float GetActivity(int skill);
    /// The slot's skill has been used: its cool-down starts, and its activity if it has one.
    static void StartTimers(int slot);

    /// For a slot that can be bought: its price, the cat level that opens it for free, and what the payment does.
    static Resource GetUnlockCost(int slot);
    static int GetUnlockLevel(int slot);
    static void Unlock(int slot);
};

} // namespace wl
