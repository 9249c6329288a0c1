/*
 * Keeps the score of the run and the countdown of the mission, and decides how the run ends. Each
 * landed fish raises the score, which in turn sets the next mission's length, and speeds up the
 * game. A lost mission leads to the result popup, while leaving skips it; both pass through
 * EndRun.
 */
#include "scenes/modes/battle/BattleUIMgr.h"

#include "engine/time/Time.h"
#include "model/modes/BattleGame.h"
#include "model/modes/FishingBattle.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/battle/BattleMgr.h"
#include "scenes/modes/battle/BattleResultMgr.h"
#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

WL_ELEMENT(BattleUIMgr);

const BattleGame* BattleUIMgr::GetGame()
{
    return BattleGame::OfType(Boss::GetBossType(BossFightMgr::GetBossKey()));
}

void BattleUIMgr::Bind(Layout& layout)
{
    _Label = {layout["Best/Value"], layout["Score"]};
    _ScorePop = layout["ScorePop"];
    _Obj = layout["MissionTimer"];
    _MissionTime = layout["MissionTime"];
}

void BattleUIMgr::Start()
{
    SetScene();
    ShowTitleCard();
}

void BattleUIMgr::AutoCasting()
{
    // The run may end while a cast is still due; none may start after that.
    if (!RunMgr::Instance().HasEnded())
        BossScreen::AutoCasting();
}

void BattleUIMgr::SetScreen()
{
    if (const BattleGame* game = GetGame()) {
        _Title->SetKey(game->_Title);
        _Label.Best->SetText(std::to_string(game->_GetBest()));
    }
    _Label.Score->SetText(std::to_string(_Score));
    ShowBoss();
}

int BattleUIMgr::GetMissionLength() const
{
    return FishingBattle::GetMissionLength(BossScreen::GetMissionLength(), _Score);
}

void BattleUIMgr::SetMaxTime(float seconds)
{
    _MaxTime = _Time = seconds;
    _MissionTime->SetValue(1);
    // A mission with no time limit hides the timer.
    _Obj->SetActive(seconds > 0);
}

void BattleUIMgr::Update()
{
    BossScreen::Update();
    // Also keeps the division below from a _MaxTime of zero, since SetMaxTime sets both to the
    // same value.
    if (_Time <= 0)
        return;
    _Time -= Time::Delta();
    _MissionTime->SetValue(_Time / _MaxTime);
    // With 3 of 12 seconds left the bar stands at 0.25, a quarter of the way from Alert to Reward.
    _MissionTime->SetBarColor(Lerp(Palette::Alert, Palette::Reward, _MissionTime->Value()));
}

void BattleUIMgr::MissionWon(int tasks)
{
    BattleFish::Instance().SetDamage(tasks);
}

void BattleUIMgr::Add_Score()
{
    _Label.Score->SetText(std::to_string(++_Score));
    _ScorePop->Restart();
    // The new speed is worked out from the current one, so the steps build on each other from fish
    // to fish.
    if (const BattleGame* game = GetGame())
        SystemMgr::SetTimeScale(FishingBattle::GetNextSpeed(*game, Time::Scale()));
}

bool BattleUIMgr::MissionLost()
{
    Set_Result();
    return false;
}

void BattleUIMgr::EndRun()
{
    // The time scale is global, so it has to be put back before the result or the stage is shown.
    SystemMgr::SetTimeScale(1);
    Finish();
}

void BattleUIMgr::Set_Result()
{
    EndRun();
    if (MiniGame* game = GetMiniGame())
        game->ClearBoard();
    BattleFish::Instance().Escape();
    BattleResultMgr::Instance().Show(FishingBattle::Record(*GetGame(), _Score), _Score);
}

void BattleUIMgr::Click_Out()
{
    // After the end, the way back belongs to the result popup, which settles the run first.
    if (RunMgr::Instance().HasEnded())
        return;
    PlayClick();
    EndRun();
    ReturnToStage();
}

} // namespace wl
