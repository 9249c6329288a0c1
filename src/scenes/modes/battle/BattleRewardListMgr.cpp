/*
 * Switches between two reward lists that share a header, a note and a tab strip. SetCaptions
 * changes only the texts and the marked tab, while Tab_Select also refills the list. The item
 * class here draws the rank rewards.
 */
#include "scenes/modes/battle/BattleRewardListMgr.h"

#include "model/modes/BattleReward.h"
#include "model/modes/ExploreReward.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BattleRewardListMgr);
WL_ELEMENT(BattleRewardListItem);

namespace {

std::string DescribeRanks(BattleReward::RankType type, int rank)
{
    switch (type) {
    case BattleReward::RankType::Exactly: return CSVMgr::GetString("RankingInfo1", rank);
    case BattleReward::RankType::UpTo: return CSVMgr::GetString("RankingInfo2", rank);
    case BattleReward::RankType::Any: return CSVMgr::GetString("RankingInfo3", rank);
    }
    // Reached only by a value that is none of the three kinds; the row then has no rank text.
    return {};
}

} // namespace

void BattleRewardListMgr::Bind(Layout& layout)
{
    _Label = {layout["Header"], layout["Note"]};
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        Tab_Select(tab);
    };
}

void BattleRewardListMgr::Show(int chapter)
{
    _Chapter = chapter;
    // Sets the texts before the popup opens; the list itself is filled from the callback.
    SetCaptions(ScoreTab);
    Open([this] { Tab_Select(_Tabs->Selected()); });
}

void BattleRewardListMgr::SetCaptions(int tab)
{
    _Tabs->Select(tab);
    _Label.Header->SetKey(tab == ScoreTab ? "FishingCount" : "FishingBattleRewardRanking");
    _Label.Note->SetKey(tab == ScoreTab ? "ResetRanking01" : "ResetRanking02");
}

void BattleRewardListMgr::Tab_Select(int tab)
{
    SetCaptions(tab);
    // Both lists are emptied first, so that only the chosen one holds rows.
    ScrollClear(AllLists);
    // The number of score rewards depends on the chapter; that of the rank rewards does not.
    ScrollSet(tab, tab == ScoreTab ? ExploreReward::GetCnt(_Chapter) : BattleReward::GetCnt(), true);
}

void BattleRewardListItem::Bind(Layout& layout)
{
    _Label = {layout["Rank"], layout["Amount"]};
    _Reward = layout["Reward"];
    layout.OnClick("Reward", WithClick([this] { _Reward->OnClick(); }));
}

void BattleRewardListItem::SetScreen()
{
    const Resource reward = BattleReward::GetReward(_Num);
    _Reward->SetItem(reward);
    // The amount has its own label in the row, so the cell's is left blank.
    _Reward->SetAmount({});
    _Label.Rank->SetText(DescribeRanks(BattleReward::GetRankType(_Num), BattleReward::GetRankValue(_Num)));
    _Label.Amount->SetText(reward.GetString());
}

} // namespace wl
