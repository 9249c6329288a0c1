/*
 * Runs a boss fight whose catch clears the stage. The screen draws the reward in Start and keeps
 * it, while SetScreen writes the title and starts the fight under its time limit. A landed boss is
 * marked caught and leads to StageClear, which finishes the run and shows that same reward.
 */
#include "scenes/modes/boss/ExploreBossMgr.h"

#include "model/core/Player.h"
#include "model/modes/ExploreMode.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/result/ExploreResultMgr.h"
#include "scenes/stage/combat/HookedFish.h"

namespace wl {

WL_ELEMENT(ExploreBossMgr);
WL_ELEMENT(ExploreBossUIMgr);

void ExploreBossMgr::LandingEnd()
{
    _UnitFish->MarkCaught();
    ExploreBossUIMgr::Instance().StageClear();
}

void ExploreBossUIMgr::Start()
{
    _Reward = ExploreMode::OfChapter(Player::GetChapterNow()).DrawClearReward(Player::GetStageNow());
    SetScene();
    ShowTitleCard();
}

void ExploreBossUIMgr::SetScreen()
{
    const ExploreMode& mode = ExploreMode::OfChapter(Player::GetChapterNow());
    // The mode's name selects the text, and stages count from zero, so stage 0 is titled 1.
    _Title->SetText(CSVMgr::GetString(fmt::format("{}_Stage", mode._Name), Player::GetStageNow() + 1));
    StartFight(GetTimeLimit());
}

void ExploreBossUIMgr::StageClear()
{
    Finish();
    ExploreResultMgr::Instance().Show(_Reward, Player::GetChapterNow());
}

} // namespace wl
