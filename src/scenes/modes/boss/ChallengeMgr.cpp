/*
 * Runs the challenge from its start popup to its result: the screen slides in, the popup's
 * callback begins the casting, and landing the fish ends the run.
 */
#include "scenes/modes/boss/ChallengeMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/boss/ChallengeResultMgr.h"
#include "scenes/modes/boss/ChallengeStartMgr.h"
#include "scenes/stage/combat/HookedFish.h"

namespace wl {

WL_ELEMENT(ChallengeMgr);
WL_ELEMENT(ChallengeUIMgr);

void ChallengeMgr::LandingEnd()
{
    _UnitFish->MarkCaught();
    ChallengeUIMgr::Instance().StageClear();
}

void ChallengeUIMgr::Start()
{
    SetScene();
    SlideIn();
}

void ChallengeUIMgr::SlideInEnd()
{
    ChallengeStartMgr::Instance().Show(Player::GetStageNow(), [this] { AutoCasting(); });
}

void ChallengeUIMgr::SetScreen()
{
    _Title->SetKey("Promotion_Mission");
    StartFight(GetTimeLimit());
}

void ChallengeUIMgr::StageClear()
{
    Finish();
    // The current stage's number is handed on as the tier won.
    ChallengeResultMgr::Instance().Show(Player::GetStageNow());
}

} // namespace wl
