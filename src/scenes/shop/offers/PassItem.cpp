/*
 * Fills the two kinds of row on the pass screen: buttons that pick a pass, and steps of the picked
 * pass with one reward per track. Rows find their pass through PassMgr by their own number _Num,
 * and ask PassMission how far the player is. SetScreen writes what belongs to the row and then
 * calls Update, which redraws what progress changes. Clicks lead back to PassMgr::Select or to
 * PassMission::Claim.
 */
#include "scenes/shop/offers/PassItem.h"

#include "model/shop/PassMission.h"
#include "model/shop/Store.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/shop/offers/PassMgr.h"

namespace wl {

WL_ELEMENT(PassBtnItem);
WL_ELEMENT(PassItem);

void PassBtnItem::Bind(Layout& layout)
{
    _Button = layout["."];
    _Name = layout["Caption"];
    _Dot = layout["Dot"];
    layout.OnClick(".", &PassBtnItem::OnClick);
}

void PassBtnItem::SetScreen()
{
    _Name->SetText(Store::GetName(PassMgr::Instance().GetPass(_Num)));
    Update();
}

void PassBtnItem::Update()
{
    const PassMgr& screen = PassMgr::Instance();
    const std::string& pass = screen.GetPass(_Num);
    _Dot->SetActive(PassMission::GetRewardable(pass));
    // The selected pass keeps the reward look even once it is cleared; CheckClear is asked for the
    // other buttons alone.
    if (_Num == screen.GetSelected())
        SetLook(*_Button, ButtonLook::reward);
    else
        SetLook(*_Button, ButtonLook::violet, !PassMission::CheckClear(pass));
}

void PassBtnItem::OnClick()
{
    PlayClick();
    // Select refills the whole ladder, so a tap on the pass already shown stops at the click
    // sound.
    if (PassMgr& screen = PassMgr::Instance(); _Num != screen.GetSelected())
        screen.Select(_Num);
}

void PassItem::Bind(Layout& layout)
{
    // Both lists are indexed by track number, so their order has to match the values of
    // PassMission::Normal and PassMission::Special.
    _Reward = {layout["Normal"], layout["Special"]};
    _Name = {layout["NormalName"], layout["SpecialName"]};
    _Max = layout["Max"];
    _Progress = layout["Progress"];
    _Knob = layout["Knob"];
    layout.OnClick("Normal", [this] { Click_Reward(PassMission::Normal); });
    layout.OnClick("Special", [this] { Click_Reward(PassMission::Special); });
}

void PassItem::SetScreen()
{
    // The row keeps its own copy, so Update and Click_Reward act on the pass it was filled for. It
    // has to be set before Update runs.
    _ProductID = PassMgr::Instance().GetPass();
    _Max->SetText(std::to_string(PassMission::GetMax(_ProductID, _Num)));
    for (int track : PassMission::Tracks) {
        const Resource reward = PassMission::GetReward(_ProductID, _Num, track);
        _Reward[track]->SetItem(reward, "x {0}");
        // Every reward is named beside its picture; something without an amount, an outfit, shows no empty pill.
        const bool named = reward.GetDataType() != DataType::None;
        _Name[track]->SetActive(named);
        if (named)
            _Name[track]->SetText(reward.GetName());
        if (named && reward.GetString("x {0}").empty())
            _Reward[track]->SetAmount({});
        _Reward[track]->SetReceived(PassMission::GetData(_ProductID, _Num, track) != 0);
    }
    _Reward[PassMission::Special]->SetLocked(!PassMission::IsBought(_ProductID));
    Update();
}

void PassItem::Update()
{
    for (int track : PassMission::Tracks) {
        const bool claimable = PassMission::GetRewardable(_ProductID, _Num, track);
        _Reward[track]->SetDot(claimable);
        _Reward[track]->SetSelected(claimable);
    }
    _Progress->SetFillAmount(GetProgress());
    SetLook(*_Knob, ButtonLook::reward, PassMission::IsReached(_ProductID, _Num));
}

float PassItem::GetProgress() const
{
    // A row's bar stops at its knob until the next step is reached too. With steps 0 to 3 reached,
    // row 2 returns 1, row 3 returns 0.5 and row 4 returns 0. The last row has no next step, so it
    // stays at 0.5.
    constexpr float UpToKnob = 0.5f;
    if (!PassMission::IsReached(_ProductID, _Num))
        return 0;
    const int next = _Num + 1;
    return next < PassMission::GetCnt(_ProductID) && PassMission::IsReached(_ProductID, next) ? 1 : UpToKnob;
}

void PassItem::Click_Reward(int track)
{
    PlayClick();
    // This comes before the test for the step, so a locked paid reward points to the purchase
    // whether or not its step is reached.
    if (track == PassMission::Special && !PassMission::IsBought(_ProductID))
        return Notice::ToastKey("Pass_Buy_Info");
    if (!PassMission::IsReached(_ProductID, _Num))
        return ToolTipMgr::Instance().Show(_Reward[track]->GetNode().ScreenPosition(), _Reward[track]->GetResource());
    // A claim that grants nothing shows no notice, but the row is still redrawn below.
    if (const std::vector<Resource> granted = PassMission::Claim(_ProductID, _Num, track); !granted.empty())
        Notice::Reward(granted);
    SetScreen();
}

} // namespace wl
