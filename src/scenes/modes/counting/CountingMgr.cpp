/*
 * Keeps a run going: a cast hooks the stage's fish, a landed fish is counted, and another cast
 * follows unless the run has ended. Struck swimmers go straight to the same counter.
 */
#include "scenes/modes/counting/CountingMgr.h"

#include "model/core/ResourceMgr.h"
#include "model/stage/Stage.h"
#include "scenes/modes/counting/CountingUIMgr.h"
#include "scenes/stage/combat/HookedFish.h"

namespace wl {

/// The fish of the element spring, which goes down with a boss's splash.
class CollectFish : public HookedFish {
    std::string_view GetDeathSound() const override { return "BossFishDie"; }
};

WL_ELEMENT(CountingMgr);
WL_ELEMENT(CollectFish);

void CountingMgr::CastingEnd()
{
    ResourceMgr::PlayFX("CastingEnd");
    if (!RunScreen::Instance().Get_Start())
        RunScreen::Instance().Show();
    Hook(Stage::GetFishKey());
    SetFighting();
}

void CountingMgr::LandingEnd()
{
    _UnitFish->MarkCaught();
    CountingUIMgr::Instance().Count();
    // Asked after Count, because that catch may have reached the goal and finished the run.
    if (!HasEnded())
        CastAgain();
}

void CountingMgr::RewardSwimFish(const std::string&)
{
    CountingUIMgr::Instance().Count();
}

} // namespace wl
