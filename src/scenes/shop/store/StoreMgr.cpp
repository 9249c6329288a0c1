/*
 * Runs the shop panel: it keeps the selected tab, lists that tab's products and has its page draw
 * them. Tab taps, the daily switch, purchases and claimed rewards all meet in SetStoreItem, which
 * lists first and draws second, since pages read the list while drawing. Update refreshes the dots
 * and the first-purchase button while the panel is open.
 */
#include "scenes/shop/store/StoreMgr.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/online/OrvekMgr.h"
#include "model/shop/FirstPurchase.h"
#include "model/shop/Store.h"
#include "model/shop/StoreReward.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/offers/FirstPurchaseMgr.h"
#include "scenes/shop/store/ProductMarks.h"
#include "scenes/shop/store/StoreItem.h"
#include "scenes/stage/screen/StageTabBar.h"

namespace wl {

WL_ELEMENT(StoreMgr);

namespace {

constexpr int WeeklyGroup = 6;

} // namespace

void StoreMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _StoreItem = layout.All("Page");
    for (const Ref<StoreItem>& page : _StoreItem)
        for (Node* room : Layout::Search(page->GetNode(), "Greeting/BonusRoom"))
            _BonusRoom.emplace_back(room);
    _Bonus = layout["Bonus"];
    _BonusDot = layout["Bonus/Dot"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        TabSelect(tab);
    };
    layout.OnClick("Bonus", &StoreMgr::Click_Bonus);
}

void StoreMgr::Awake()
{
    StageTabBar::Instance().SetPage(StageTab::Shop, {._Show = [this](bool) { Show(); }, ._Hide = [this] { Hide(); }});
    OrvekMgr::_OnPurchased.Connect(*this, [this](const std::string&) { SetStoreItem(); });
    StoreReward::SetCounting(false);
}

void StoreMgr::Show()
{
    Open([this] { TabSelect(_Selected); });
}

void StoreMgr::Hide()
{
    // The selection itself is kept, so Show can pass it back to TabSelect.
    _StoreItem[_Selected]->SetActive(false);
    Close(false);
}

void StoreMgr::TabSelect(int tab)
{
    // The old page must be hidden before _Selected changes, and the new one is filled before it is
    // shown.
    _StoreItem[_Selected]->SetActive(false);
    _Selected = tab;
    _Tabs->Select(tab);
    SetStoreItem();
    _StoreItem.at(tab)->SetActive(true);
}

void StoreMgr::SetDaily(bool daily)
{
    _Daily = daily;
    SetStoreItem();
}

void StoreMgr::SetList()
{
    // The Time tab covers two groups: daily offers use its own number, 5, and weekly ones use 6.
    // Other tabs use their number as it is.
    _ProductList = Store::GetProductIDList(_Selected == Time && !_Daily ? WeeklyGroup : _Selected);
    // Counting runs only while the daily offers are the ones listed, so it is set again with each
    // listing.
    StoreReward::SetCounting(_Selected == Time && _Daily);
}

void StoreMgr::SetStoreItem()
{
    SetList();
    _StoreItem[_Selected]->SetItem();
}

void StoreMgr::Give(const std::string& productID)
{
    Store::Complete(productID);
    SetStoreItem();
}

void StoreMgr::Update()
{
    if (!isActive())
        return;
    _Tabs->SetDot(Item, IsFreeGiftWaiting());
    // Inside this class a bare Item is the tab, so the model's Item needs its namespace.
    _Tabs->SetDot(Cash, wl::Item::GetRedDot(wl::Item::RedDot::StoreBuyable));
    _Tabs->SetDot(Time, StoreReward::GetRewardable());
    const int state = Player::GetFirstPurchase();
    const bool bonus =
        state != FirstPurchase::Claimed && (_Selected == Item || _Selected == Recommend || _Selected == Time);
    _Bonus->SetActive(bonus);
    // Follows the button's own condition, so a greeting gives up space only when the button is
    // there.
    for (const Ref<Node>& room : _BonusRoom)
        room->SetActive(bonus);
    _BonusDot->SetActive(state == FirstPurchase::Waiting);
    // The gift that it opens takes its place: the two would stand side by side under one name.
    const FirstPurchaseMgr* gift = FirstPurchaseMgr::Find();
    _Bonus->SetAlpha(gift && gift->isActive() ? 0.0f : 1.0f);
}

void StoreMgr::Click_Bonus()
{
    PlayClick();
    FirstPurchaseMgr::Instance().Show();
}

} // namespace wl
