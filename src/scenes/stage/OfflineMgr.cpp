/*
 * Shows the yield gathered while away and offers it a second time for a video. Show collects and
 * fills the cells before it opens the popup, and keeps the reward list because the video pays from
 * that same list.
 */
#include "scenes/stage/OfflineMgr.h"

#include "model/core/Player.h"
#include "model/online/Advertise.h"
#include "model/stage/StageYield.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/lists/IdleIncome.h"

namespace wl {

WL_ELEMENT(OfflineMgr);

namespace {

constexpr int TimeUnits = 3;

} // namespace

void OfflineMgr::Bind(Layout& layout)
{
    _Time = layout["Time"];
    _Income = layout["Income"];
    _OfflineItem = layout.All("Item");
    layout.OnClick("Accept", &OfflineMgr::Click_Close);
    layout.OnClick("AD", &OfflineMgr::Click_AD);
}

void OfflineMgr::Show()
{
    SetScreen();
    Open();
}

void OfflineMgr::SetScreen()
{
    // Collecting comes with every call, so this is not a plain redraw. The number of cells is
    // passed along.
    StageYield::Offline collected = StageYield::CollectOffline(_OfflineItem.size());
    _RewardList = std::move(collected._Rewards);
    _Time->SetText(SystemMgr::GetTime(collected._Seconds, TimeUnits));
    _Income->SetStage(Player::GetStageNow());
    for (size_t i = 0; i < _OfflineItem.size(); ++i) {
        RewardItem& cell = *_OfflineItem[i];
        cell.SetActive(i < _RewardList.size());
        if (!cell.IsActive())
            continue;
        cell.SetItem(_RewardList[i]);
        cell.SetAmount(SystemMgr::GetDoubleString(_RewardList[i].GetDataValue(), true));
    }
}

void OfflineMgr::Click_AD()
{
    PlayClick();
    const Resource video(DataType::AD, Advertise::SecondReward);
    if (!video.Check(true))
        return;
    // The rewards are captured by value and the screen is looked up afresh, so the payment does
    // not depend on the popup still being there.
    video.Use([rewards = _RewardList] {
        for (const Resource& reward : rewards)
            reward.Receive();
        Notice::Reward(rewards);
        if (OfflineMgr* screen = Find())
            screen->Close();
    });
}

} // namespace wl
