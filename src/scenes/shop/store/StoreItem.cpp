/*
 * Fills the store's pages with cards for the products that StoreMgr has listed, and draws the
 * daily reward ladder. StoreMgr refreshes its list before it calls SetItem on the selected page,
 * so a page reads that list instead of building one. Taps go the other way: switching between
 * daily and weekly offers, or claiming a step, ends in StoreMgr, which lists anew and calls
 * SetItem again. SetItem can therefore run many times on the same page, and Fill reuses the cards
 * it finds.
 */
#include "scenes/shop/store/StoreItem.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/LayoutLibrary.h"
#include "model/core/Item.h"
#include "model/shop/Package.h"
#include "model/shop/Store.h"
#include "model/shop/StoreReward.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/StoreCard.h"
#include "scenes/shop/store/StoreMgr.h"

namespace wl {

WL_ELEMENT(StoreItem);
WL_ELEMENT(ItemStore);
WL_ELEMENT(TimeStore);
WL_ELEMENT(StoreRewardItem);

namespace {

enum View { Daily, Weekly };

bool SellsEmeralds(const std::string& productID)
{
    // One emerald reward is enough, so a package that mixes emeralds with other goods counts as
    // emeralds.
    return std::ranges::any_of(Package::GetReward(Store::GetPackage(productID)), [](const Resource& reward) {
        return reward.GetDataType() == DataType::Item && reward.GetDataKey() == Item::Emerald;
    });
}

} // namespace

void StoreItem::BeforeBind(Attributes& attributes, Layout& layout)
{
    attributes.Read("card", _CardPrefab);
    _Cards = layout.Optional("Cards");
}

void StoreItem::SetItem()
{
    if (_Cards)
        Fill(*_Cards, StoreMgr::Instance().GetProductList());
}

void StoreItem::Fill(Node& shelf, const std::vector<std::string>& products) const
{
    // Children are counted and indexed as cards, so a shelf must hold nothing else. With 5 cards
    // and 3 products none is made, cards 0 to 2 are filled, and 3 and 4 are hidden.
    while (shelf.ChildCount() < products.size())
        Instantiate(_CardPrefab, shelf);
    for (std::size_t i = 0; i < shelf.ChildCount(); ++i) {
        shelf.Child(i).SetActive(i < products.size());
        if (i < products.size())
            shelf.Child(i).Get<StoreCard>().SetItem(products[i]);
    }
}

void ItemStore::Bind(Layout& layout)
{
    _Emeralds = layout["Emeralds"];
}

void ItemStore::SetItem()
{
    std::vector<std::string> emeralds, others;
    for (const std::string& productID : StoreMgr::Instance().GetProductList())
        (SellsEmeralds(productID) ? emeralds : others).push_back(productID);
    Fill(*_Cards, others);
    Fill(*_Emeralds, emeralds);
}

void TimeStore::Bind(Layout& layout)
{
    _Views = layout["Views"];
    _Ladder = layout["Ladder"];
    _Count = layout["Count"];
    _StoreRewardItem = layout.All("Step");
    _Views->_OnTab = [this](int view) { Click_View(view == Daily); };
}

void TimeStore::SetItem()
{
    const bool daily = StoreMgr::Instance().GetDaily();
    _Views->Select(daily ? Daily : Weekly);
    _Ladder->SetActive(daily);
    _Count->SetText(std::to_string(StoreReward::GetDailyCount()));
    // Steps past GetCnt are hidden and not set, so rewards and targets are asked for only within
    // the ladder.
    for (int step = 0; step < std::ssize(_StoreRewardItem); ++step) {
        _StoreRewardItem[step]->SetActive(step < StoreReward::GetCnt());
        if (step < StoreReward::GetCnt())
            _StoreRewardItem[step]->SetItem(step);
    }
    StoreItem::SetItem();
}

void TimeStore::Update()
{
    _Views->SetDot(Daily, StoreReward::GetRewardable());
}

void TimeStore::Click_View(bool daily)
{
    PlayClick();
    StoreMgr::Instance().SetDaily(daily);
}

void StoreRewardItem::Bind(Layout& layout)
{
    _Reward = layout["Reward"];
    _Target = layout["Target"];
    _Bar = layout["Bar"];
    layout.OnClick("Reward", &StoreRewardItem::Click_Reward);
}

bool StoreRewardItem::IsClaimable() const
{
    // Steps are claimed in order. With GetDailyReward at 2, steps 0 and 1 are claimed, step 2 can
    // be claimed once GetRewardable holds, and step 3 has to wait.
    return _IDX == StoreReward::GetDailyReward() && StoreReward::GetRewardable();
}

void StoreRewardItem::SetItem(int step)
{
    // Comes first because IsClaimable compares this index further down.
    _IDX = step;
    const bool claimed = step < StoreReward::GetDailyReward();
    _Reward->SetItem(StoreReward::GetReward(step), "x{0}");
    _Reward->SetReceived(claimed);
    _Reward->SetSelected(IsClaimable());
    _Reward->SetDot(IsClaimable());
    _Target->SetText(std::to_string(StoreReward::GetTarget(step)));
    _Bar->SetSprite(claimed || IsClaimable() ? "v2_shop_chu_bar01" : "v2_shop_chu_bar02");
}

void StoreRewardItem::Click_Reward()
{
    if (!IsClaimable())
        return _Reward->OnClick();
    PlayClick();
    Notice::Reward(StoreReward::Claim());
    // A claim changes the state of more than this step, so the whole page is drawn again.
    StoreMgr::Instance().SetStoreItem();
}

} // namespace wl
