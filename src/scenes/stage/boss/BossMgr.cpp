/*
 * Settles a boss fight. A win is paid, clears the stage and goes on to the result card; a loss
 * turns automatic boss fights off and returns to the stage.
 */
#include "scenes/stage/boss/BossMgr.h"

#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/stage/CatchReward.h"
#include "scenes/stage/boss/BossResultMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(BossMgr);

void BossMgr::LandingEnd()
{
    ResourceMgr::PlayFX("StageClear");
    OrvekMgr::LogEvent(OrvekMgr::BossClear);
    // Pays once. The effects and the card get this same list, so they agree.
    const std::vector<Resource> rewards = CatchReward::PayBoss(_UnitFish->GetKey(), _UnitFish->GetRillingGold());
    EffectMgr::Instance().AddRewards(rewards);
    StopFishing();
    CatchReward::ClearStage();
    BossResultMgr::Instance().Show(rewards);
}

void BossMgr::SetFail()
{
    ResourceMgr::PlayFX("StageFailed");
    OrvekMgr::LogEvent(OrvekMgr::BossFail);
    BossFightMgr::SetFail();
    PrefsMgr::SetBossAuto(false);
}

void BossMgr::FailEnd()
{
    // Names the stage just fought as the next, the case in which BossUIMgr::MoveToNext changes
    // nothing.
    Player::SetNext(Player::GetChapterNow(), Player::GetStageNow(), false);
    RunScreen::Instance().SetGameState();
}

} // namespace wl
