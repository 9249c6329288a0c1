/*
 * Supplies the next star's elements and the heart step that follows, and lets the player leave
 * behind a cover animation.
 */
#include "scenes/stage/starmaking/StarMakingMgr.h"

#include "model/core/Notice.h"
#include "model/stage/NextStar.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/stage/starmaking/StarHeartMgr.h"

namespace wl {

WL_ELEMENT(StarMakingMgr);

std::vector<Resource> StarMakingMgr::GetCostList()
{
    return NextStar::GetElements();
}

void StarMakingMgr::ShowHeartStep()
{
    StarHeartMgr::Instance().Show();
}

void StarMakingMgr::Click_Close()
{
    // Left pending, the end of the spin would open the heart step after the player has left.
    CancelInvoke(SpinEndCall);
    Notice::ShowWaiting(true);
    AnimationMgr::Instance().Show(AnimationMgr::Cover, WhileAlive(*this, [this] { MoveWorldMap(); }));
}

void StarMakingMgr::MoveWorldMap()
{
    Notice::HideWaiting();
    Hide();
    AnimationMgr::Instance().Show(AnimationMgr::Uncover);
}

} // namespace wl
