/*
 * Lists a chapter's score thresholds in rows that fill themselves. The popup sets only the title
 * and the number of rows; each row takes its chapter from the explore hub and its threshold from
 * _Num. Show must therefore be given the chapter of the hub's open page, or count and rows would
 * disagree.
 */
#include "scenes/modes/hub/RewardListMgr.h"

#include "model/modes/ExploreReward.h"
#include "model/modes/SanctuaryScore.h"
#include "model/stage/ChapterKey.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/hub/ExploreMgr.h"

namespace wl {

WL_ELEMENT(RewardListMgr);
WL_ELEMENT(RewardListItem);

void RewardListMgr::Bind(Layout& layout)
{
    _ScoreTitle = layout["ScoreTitle"];
    _Rows = layout["Rows"];
}

void RewardListMgr::Show(int chapter)
{
    _ScoreTitle->SetKey(chapter == ChapterKey::Sanctuary ? "Damage" : "FishingCount");
    Open([this, chapter] { _Rows->SetList(ExploreReward::GetCnt(chapter)); });
}

void RewardListItem::Bind(Layout& layout)
{
    _Sprite = {layout["Receive"], layout["ScoreBox"]};
    _Label = {layout["Score"], layout["Amount"]};
    _Reward = layout["Reward"];
    _Claim = layout["Claim"];
    layout.OnClick("Receive", &RewardListItem::Click_Receive);
    layout.OnClick("Reward", &RewardListItem::Click_Receive);
}

// Outside the sanctuary each row counts as not reached, whatever the score, so it is drawn plain
// and can't be claimed.
int RewardListItem::GetState() const
{
    return _Chapter == ChapterKey::Sanctuary ? ExploreReward::GetValue(_Chapter, _Num) : ExploreReward::NotReached;
}

void RewardListItem::SetScreen()
{
    // Has to be set first, since the reward, the score and GetState all depend on it.
    _Chapter = ExploreMgr::Instance().Get_Chapter();
    const Resource reward = ExploreReward::GetReward(_Chapter, _Num);
    _Reward->SetItem(reward);
    // The item's own amount is blanked, as the row has a label for it.
    _Reward->SetAmount({});
    _Label.Amount->SetText(reward.GetString());
    _Label.Score->SetText(SystemMgr::GetDoubleString(ExploreReward::GetScore(_Chapter, _Num), true));

    const bool claimable = GetState() == ExploreReward::Reached;
    const bool received = GetState() == ExploreReward::Received;
    _Sprite.Frame->SetSprite(claimable ? "card_selected" : received ? "card_off" : "card");
    _Sprite.ScoreBox->SetColor(claimable || received ? Palette::Reward : Palette::Violet);
    _Reward->SetReceived(received);
    _Claim->SetActive(claimable);
}

void RewardListItem::Click_Receive()
{
    PlayClick();
    // The state is read afresh at the tap. A row that isn't claimable, or no longer is, passes the
    // tap on to its reward item.
    if (GetState() != ExploreReward::Reached)
        return _Reward->OnClick();
    Notice::Reward(SanctuaryScore::Claim(_Num));
    // Redraws this row alone from its state after the claim.
    SetScreen();
}

} // namespace wl
