/*
 * Shows the best score and this run's score, grants what the score earns, and settles the run
 * before going back to the stage.
 */
#include "scenes/modes/battle/BattleResultMgr.h"

#include "model/core/Player.h"
#include "model/modes/FishingBattle.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(BattleResultMgr);

void BattleResultMgr::Bind(Layout& layout)
{
    _Label = {layout["Best/Value"], layout["Score/Value"]};
}

void BattleResultMgr::Show(int bestScore, int score)
{
    // Kept before anything else, as Set_BattleReward and later Reward both read it.
    _Score = score;
    _Label.Best->SetText(std::to_string(bestScore));
    _Label.Score->SetText(std::to_string(score));
    Set_BattleReward();
    Open();
}

void BattleResultMgr::Set_BattleReward() const
{
    const std::vector<Resource> granted = FishingBattle::GrantScoreRewards(Player::GetChapterNow(), _Score);
    // A score that earns nothing brings up no notice.
    if (!granted.empty())
        Notice::Reward(granted);
}

void BattleResultMgr::Reward()
{
    FishingBattle::Settle(_Score);
    RunScreen::Instance().ReturnToStage();
}

} // namespace wl
