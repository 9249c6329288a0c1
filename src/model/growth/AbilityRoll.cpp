/*
 * Rolls the timed ability lines of a colleague, for a price or for an ad, and opens the second
 * line or lengthens the time. Both kinds of roll pass through `Check` before `Roll` replaces the
 * lines, but only the paid one touches the counter that sets the price. `GetLoss` tells beforehand
 * what a roll would throw away.
 */
#include "model/growth/AbilityRoll.h"

#include "model/core/Cost.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/growth/ColleagueAbility.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/Require.h"
#include "model/online/Advertise.h"

#include <cmath>

namespace wl {

double AbilityRoll::GetTimeLeft(int key)
{
    // This falls below 0 once the time has run out.
    return ColleagueType::GetAbilityTime(key) - SystemMgr::GetTimestamp();
}

bool AbilityRoll::IsLineOpen(int key, int line)
{
    return line == 0 || ColleagueType::GetAbilityExtend(key) != 0;
}

AbilityRoll::Loss AbilityRoll::GetLoss(int key)
{
    // More than one full period left means that time was added. This is tested first, so it is the
    // answer even where a strong line would be lost too.
    if (GetTimeLeft(key) > ColleagueType::AbilitySeconds)
        return Loss::ExtendedTime;
    // Lines whose time has run out are no loss, so the loop does not start for them.
    for (int line = 0; line < ColleagueType::AbilityLines && IsLive(key); ++line) {
        const ColleagueType::Ability& ability = ColleagueType::GetAbility(key, line);
        if (ColleagueAbility::GetIsPowerStat(ability._Type, ability._Value))
            return Loss::StrongLine;
    }
    return Loss::Nothing;
}

Resource AbilityRoll::GetCost(int key)
{
    Resource cost = Cost::GetCost(Cost::AbilityRoll);
    // The multiple doubles with each count: 1 at counter 0, 2 at 1, 8 at 3.
    cost.SetMultiple(std::exp2(ColleagueType::GetCounter(key)));
    return cost;
}

Resource AbilityRoll::GetAd(int key)
{
    return {DataType::AD, Advertise::FirstColleagueAbility + key, 1};
}

bool AbilityRoll::Check(int key, const Resource& price)
{
    return ColleagueGrowth::CheckRecruited(key) && price.Check(true);
}

void AbilityRoll::Roll(int key)
{
    std::array<ColleagueType::Ability, ColleagueType::AbilityLines> rolled;
    // Every type is drawn before any value, so joining the two loops would change the order of the
    // random draws.
    for (ColleagueType::Ability& ability : rolled)
        ability._Type = ColleagueAbility::GetRandStatType();
    for (ColleagueType::Ability& ability : rolled)
        ability._Value = ColleagueAbility::GetRandStatValue(ability._Type);

    ColleagueType::SetAbilityTime(key);
    // Both lines are always drawn, and the result for a closed second line is dropped.
    for (int line = 0; line < ColleagueType::AbilityLines; ++line)
        if (IsLineOpen(key, line))
            ColleagueType::SetAbility(key, line, rolled[line]);
}

void AbilityRoll::Report()
{
    CounterFacts::Report(Stat::Ability_Grant, 1);
}

bool AbilityRoll::RollPaid(int key)
{
    // The price is fixed here, before `SetCounter` changes what `GetCost` is worked out from.
    const Resource cost = GetCost(key);
    if (!Check(key, cost))
        return false;
    Roll(key);
    cost.Use();
    ColleagueType::SetCounter(key);
    Report();
    return true;
}

void AbilityRoll::RollFree(int key)
{
    if (!Check(key, GetAd(key)))
        return;
    // The roll waits in the callback given to the ad, and the key is copied for it.
    GetAd(key).Use([key] {
        Roll(key);
        Report();
    });
}

bool AbilityRoll::IsSecondLineFree(int key)
{
    return ColleagueType::GetTranscendence(key) >= ColleagueType::GetUnlockAbilitySlot(key);
}

bool AbilityRoll::OpenSecondLine(int key, Action onOpened)
{
    // The free and the paid way share this action, so both set the line open before the caller
    // hears of it. `onOpened` may be empty.
    Action open = [key, onOpened = std::move(onOpened)] {
        ColleagueType::SetAbilityExtend(key, 1);
        if (onOpened)
            onOpened();
    };
    if (!ColleagueGrowth::CheckRecruited(key))
        return false;
    if (IsSecondLineFree(key)) {
        open();
        return true;
    }
    const Resource cost = ColleagueType::GetUnlockAbilityCost(key);
    if (!cost.Check(true))
        return false;
    // The line opens when `Use` runs the action, so true means here that the purchase was handed
    // over.
    cost.Use(std::move(open));
    return true;
}

bool AbilityRoll::Extend(int key, int count)
{
    // One item is paid for each extension, so a count of 3 takes three.
    const Resource cost(DataType::Item, Item::AbilityExtension, count);
    if (!Require(IsLive(key), "Ability_expired") || !cost.Check(true))
        return false;
    cost.Use();
    ColleagueType::ExtendAbilityTime(key, count);
    return true;
}

} // namespace wl
