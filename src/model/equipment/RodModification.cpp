/*
 * Prices a reroll, decides whether it may be bought and carries it out. Reroll does not look at
 * the slots or the price again, so Check has to come before it.
 */
#include "model/equipment/RodModification.h"

#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/FishingRod.h"

namespace wl {
namespace {

bool IsPowerLine(int key, int line, bool unlessLocked)
{
    return FishingRod::GetIsPowerStat(key, line, FishingRod::GetAddStatType(key, line),
                                      FishingRod::GetAddStatValue(key, line), unlessLocked);
}

} // namespace

Resource RodModification::GetCost(int key)
{
    return FishingRod::GetAddStatCost(key, FishingRod::GetLockCnt(key) + 1);
}

bool RodModification::HasOpenSlot(int key)
{
    return FishingRod::GetLockCnt(key) < FishingRod::GetAddStatSlot(key);
}

bool RodModification::Check(int key)
{
    // Slots come first, so a fully locked rod gets its own message and its price is not looked at.
    if (!HasOpenSlot(key)) {
        Notice::ToastKey("Full_Lock");
        return false;
    }
    return GetCost(key).Check(true);
}

bool RodModification::IsStrong(int key, int line)
{
    return IsPowerLine(key, line, false);
}

bool RodModification::RisksStrongLine(int key)
{
    for (int line = 0; line < FishingRod::GetAddStatCnt(key); ++line)
        if (IsPowerLine(key, line, true))
            return true;
    return false;
}

void RodModification::Reroll(int key, Action onRerolled)
{
    // The new lines are rolled inside the payment's callback, and onRerolled runs last so that it
    // finds them in place.
    GetCost(key).Use([key, onRerolled = std::move(onRerolled)] {
        FishingRod::SetAddStat(key);
        CounterFacts::Report(Stat::Equip_Modification, 1);
        onRerolled();
    });
}

} // namespace wl
