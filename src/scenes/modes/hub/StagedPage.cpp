/*
 * Lets the player step through the stages of a mode, from the first up to the present progress.
 * SetScreen starts at that progress, and each change of stage goes through SetInfo, which redraws
 * the texts, the arrows and the reward. The base's Enter later uses the stage chosen here.
 */
#include "scenes/modes/hub/StagedPage.h"

#include "model/modes/ExploreMode.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/hub/MineRewardMgr.h"

namespace wl {

WL_ELEMENT(StagedPage);

void StagedPage::Bind(Layout& layout)
{
    _Label = {layout["Stage"], layout["Limit/Text"], layout["RewardName"], layout["Amount"]};
    _Button = {layout["Prev"], layout["Next"]};
    _Reward = layout["Reward"];
    layout.OnClick("Reward", WithClick([this] { _Reward->OnClick(); }));
    layout.OnClick("Prev", &StagedPage::Click_Prev);
    layout.OnClick("Next", &StagedPage::Click_Next);
    // Only a layout that has this button gets the handler.
    if (!layout.Named("RewardInfo").empty())
        layout.OnClick("RewardInfo", &StagedPage::Click_RewardInfo);
}

void StagedPage::SetScreen()
{
    SetInfo(_Mode->GetProgress());
    SetTicket();
}

void StagedPage::SetInfo(int stage)
{
    // Stored first, because GetLimitText reads it.
    _Stage = stage;
    _Label.Stage->SetText(CSVMgr::GetString(fmt::format("{}_Stage", _Mode->_Name), stage + 1));
    _Label.Limit->SetText(GetLimitText());
    // With a progress of 3, stage 3 passes true for Prev and false for Next, and stage 0 the
    // reverse. A progress of 0 gives false for both. The click handlers test the same bounds
    // themselves.
    SetLook(*_Button.Prev, ButtonLook::violet, stage > 0);
    SetLook(*_Button.Next, ButtonLook::violet, stage < _Mode->GetProgress());

    const Resource reward = Stage::GetReward0(GetChapter(), stage);
    _Reward->SetItem(reward);
    _Reward->SetAmount({});
    _Label.Reward->SetText(reward.GetName());
    // The amount is hidden for a random box and shown again for other rewards.
    _Label.Amount->SetActive(reward.GetDataType() != DataType::RandomBox);
    _Label.Amount->SetText("x " + SystemMgr::GetDoubleString(reward.GetDataValue(), true));
}

void StagedPage::Click_Prev()
{
    PlayClick();
    if (_Stage > 0)
        SetInfo(_Stage - 1);
    else
        Notice::ToastKey("MinStage");
}

void StagedPage::Click_Next()
{
    PlayClick();
    // Past the progress there are two answers: one if the mode has no further stage, another if
    // the player hasn't got that far.
    if (_Stage < _Mode->GetProgress())
        SetInfo(_Stage + 1);
    else
        Notice::ToastKey(_Mode->IsLastStage(_Stage) ? "NoStage" : "MaxStage");
}

void StagedPage::Click_RewardInfo()
{
    PlayClick();
    MineRewardMgr::Instance().Show(_Stage);
}

} // namespace wl
