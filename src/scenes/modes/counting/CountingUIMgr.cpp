/*
 * Counts a run's catches down to zero against a clock. Start draws the reward and sets up the
 * scene and the swimming fish; SetScreen takes the goal from the stage and starts the clock. Count
 * lowers the goal by one, and at zero the run finishes and the reward drawn at the start is shown.
 */
#include "scenes/modes/counting/CountingUIMgr.h"

#include "model/core/Player.h"
#include "model/modes/ExploreMode.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/result/ExploreResultMgr.h"
#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

WL_ELEMENT(CountingUIMgr);

void CountingUIMgr::Bind(Layout& layout)
{
    _Label = {layout["Stage"], layout["Goal"]};
    _ToGo = layout["ToGo"];
    _Pop = layout["Pop"];
}

void CountingUIMgr::Start()
{
    _Reward = ExploreMode::OfChapter(Player::GetChapterNow()).DrawClearReward(Player::GetStageNow());
    SetScene();
    FishingMgr::Instance().SetSwimFish();
    ShowTitleCard();
}

void CountingUIMgr::SetScreen()
{
    _TargetCount = Stage::GetFishingLeast();
    const ExploreMode& mode = ExploreMode::OfChapter(Player::GetChapterNow());
    _Title->SetText(CSVMgr::GetString(fmt::format("{}_Stage", mode._Name), Player::GetStageNow() + 1));
    _Label.Stage->SetText(CSVMgr::GetString("Stage", Stage::GetName(Player::GetStageNow())));
    DrawGoal();
    StartClock(GetTimeLimit());
}

// With a goal of 20 and 5 still to catch, the label reads 5 and the bar stands at 5 / 20 = 0.25.
// The cast keeps the fraction, and the lower bound of 1 avoids a division by zero.
void CountingUIMgr::DrawGoal()
{
    _Label.Goal->SetText(std::to_string(_TargetCount));
    // The bar shows what is left, as the figure beside it does, and so empties as the fish come in.
    _ToGo->SetValue(double(_TargetCount) / std::max(Stage::GetFishingLeast(), 1));
}

void CountingUIMgr::Count()
{
    // Catches after the goal are ignored, so the figure can't go below zero and StageClear can't
    // be reached twice for one goal.
    if (!Get_Start() || _TargetCount <= 0)
        return;
    --_TargetCount;
    DrawGoal();
    _Pop->Restart();
    if (_TargetCount == 0)
        StageClear();
}

void CountingUIMgr::StageClear()
{
    Finish();
    ExploreResultMgr::Instance().Show(_Reward, Player::GetChapterNow());
}

} // namespace wl
