/*
 * Adds gold to the counting run: landed fish and struck swimmers are paid through MineCatch and
 * then handed to CountingMgr. In the Fail state both are dropped, unpaid and uncounted.
 */
#include "scenes/modes/counting/MineMgr.h"

#include "model/modes/MineCatch.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(MineMgr);

void MineMgr::LandingEnd()
{
    if (GetFishingState() == FishingState::Fail)
        return;
    // Pays before the count, since the count can clear the stage and open the result.
    EffectMgr::Instance().AddRewards(MineCatch::PayLanded(_UnitFish->GetRillingGold()));
    CountingMgr::LandingEnd();
}

bool MineMgr::AllowsTapAttack() const
{
    return RunScreen::Instance().Get_Start();
}

void MineMgr::RewardSwimFish(const std::string& fishKey)
{
    if (GetFishingState() == FishingState::Fail)
        return;
    EffectMgr::Instance().AddReward(MineCatch::PaySwimmer());
    CountingMgr::RewardSwimFish(fishKey);
}

} // namespace wl
