/*
 * Shows the sanctuary's best score, time limit and reward, and opens the list of its thresholds.
 * The page never changes _Stage, so limit, reward and entry use the base's stage 0.
 */
#include "scenes/modes/hub/SanctuaryPage.h"

#include "model/core/Player.h"
#include "model/modes/ExploreReward.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/hub/RewardListMgr.h"

namespace wl {

WL_ELEMENT(SanctuaryPage);

void SanctuaryPage::Bind(Layout& layout)
{
    _Label = {layout["Best/Value"], layout["Limit/Text"]};
    _Reward = layout["Reward"];
    layout.OnClick("Reward", WithClick([this] { _Reward->OnClick(); }));
    _RedDot = layout["RewardList/Dot"];
    layout.OnClick("RewardList", &SanctuaryPage::Click_RewardList);
}

void SanctuaryPage::SetScreen()
{
    _Label.Best->SetText(SystemMgr::GetDoubleString(Player::GetSanctuary(), true));
    _Label.Limit->SetText(GetLimitText());
    _Reward->SetItem(Stage::GetReward0(GetChapter(), _Stage));
    _Reward->SetAmount({});
    SetTicket();
}

void SanctuaryPage::Update()
{
    // Asked at each Update, so the dot follows claims made in the reward list without a call back
    // to this page.
    _RedDot->SetActive(ExploreReward::GetRewardableExplore());
}

void SanctuaryPage::Click_RewardList()
{
    PlayClick();
    RewardListMgr::Instance().Show(GetChapter());
}

} // namespace wl
