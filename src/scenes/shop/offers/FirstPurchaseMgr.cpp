/*
 * Shows the rewards of the first purchase and pays them on a click. Both the look of the button
 * and the click itself depend on the player's state being Waiting.
 */
#include "scenes/shop/offers/FirstPurchaseMgr.h"

#include "model/core/Player.h"
#include "model/shop/FirstPurchase.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(FirstPurchaseMgr);

namespace {

bool IsWaiting()
{
    return Player::GetFirstPurchase() == FirstPurchase::Waiting;
}

} // namespace

void FirstPurchaseMgr::Bind(Layout& layout)
{
    _RewardItem = layout.All("Item");
    _Button = layout["Receive"];
    _Dot = layout["Receive/Dot"];
    layout.OnClick("Receive", &FirstPurchaseMgr::Click_Receive);
}

void FirstPurchaseMgr::Show()
{
    _Dot->SetActive(IsWaiting());
    SetLook(*_Button, ButtonLook::reward, IsWaiting());
    for (int i = 0; i < std::ssize(_RewardItem); ++i) {
        // The layout has a fixed set of cells: with 4 cells and 3 rewards the last is hidden, and
        // the test below keeps GetReward within the count.
        _RewardItem[i]->SetActive(i < FirstPurchase::GetCnt());
        if (i < FirstPurchase::GetCnt())
            _RewardItem[i]->SetItem(FirstPurchase::GetReward(i));
    }
    Open();
}

void FirstPurchaseMgr::Click_Receive()
{
    // In any other state a click does nothing, and the popup stays open.
    if (!IsWaiting())
        return;
    PlayClick();
    Notice::Reward(FirstPurchase::Claim(static_cast<int>(_RewardItem.size())));
    Close();
}

} // namespace wl
