/*
 * Hooks one fish when the cast ends, and turns the damage it takes into score on SanctuaryUIMgr.
 */
#include "scenes/modes/sanctuary/SanctuaryMgr.h"

#include "model/core/ResourceMgr.h"
#include "model/stage/Stage.h"
#include "scenes/modes/sanctuary/SanctuaryUIMgr.h"
#include "scenes/stage/combat/HookedFish.h"

namespace wl {

class SanctuaryFish : public HookedFish {
    /// It holds its place.
    void MoveStart() override { Sweep(0, 1); }

    double TakeDamage(double damage) override
    {
        SanctuaryUIMgr::Instance().SetDamage(damage);
        return 0;
    }
};

WL_ELEMENT(SanctuaryMgr);
WL_ELEMENT(SanctuaryFish);

void SanctuaryMgr::CastingEnd()
{
    ResourceMgr::PlayFX("CastingEnd");
    // The screen is shown before the fish is hooked, and only if the run has not started yet.
    if (!RunScreen::Instance().Get_Start())
        RunScreen::Instance().Show();
    Hook(Stage::GetFishKey());
    SetFighting();
}

} // namespace wl
