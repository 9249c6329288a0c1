/*
 * Draws the four kinds of card on the store screen and starts their purchases. StoreCard binds the
 * shared name, picture and price button, and its SetItem fills them before calling SetDetails,
 * where each kind adds its own parts. The cards share _ProductID and _Limit, which SetItem sets
 * first. A purchase goes straight to the Store and ends in StoreMgr::Give.
 */
#include "scenes/shop/store/StoreCard.h"

#include "engine/layout/Attributes.h"
#include "model/core/Item.h"
#include "model/shop/Package.h"
#include "model/shop/Store.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/ProductMarks.h"
#include "scenes/shop/store/StoreMgr.h"

namespace wl {

WL_ELEMENT(ItemStoreItem);
WL_ELEMENT(RecommendStoreItem);
WL_ELEMENT(CashStoreItem);
WL_ELEMENT(TimeStoreItem);

namespace {

// Tells the three gem items from other rewards, so that ItemStoreItem can add up gems alone.
bool IsGem(const Resource& reward)
{
    const int key = reward.GetDataKey();
    return reward.GetDataType() == DataType::Item && (key == Item::FreeDia || key == Item::Dia || key == Item::Emerald);
}

std::string CountLeft(const Resource& limit)
{
    return Format("({0}/{1})", limit.GetCnt(), limit.GetMax());
}

} // namespace

void StoreCard::BeforeBind(Attributes&, Layout& layout)
{
    // The shared parts are bound here, which leaves Bind free for each kind of card.
    _Name = layout["Name"];
    _Picture = layout["Picture"];
    _Buy = layout["Buy"];
    layout.OnClick("Buy", [this] { Click_Buy(); });
}

void StoreCard::SetItem(const std::string& productID)
{
    _ProductID = productID;
    _Limit = Store::GetLimit(productID);
    GetNode().SetName(Store::GetProductID(productID));
    _Name->SetText(Store::GetName(productID));
    _Picture->SetPicture(Store::GetTexture(productID));
    _Buy->SetPrice(Store::GetCost(productID));
    // Comes after the shared parts because a card may replace them: RecommendStoreItem swaps the
    // picture, and AppendLimitToPrice rewrites the price text.
    SetDetails();
    Update();
}

void StoreCard::Update()
{
    // Asks the Store again instead of using the stored limit, so the button follows changes made
    // after SetItem.
    _Buy->SetAvailable(Store::Check(_ProductID, false));
}

std::string StoreCard::GetLimitText(std::string_view key) const
{
    return CSVMgr::GetString(key, _Limit.GetCnt(), _Limit.GetMax());
}

// Overwrites the whole text of the button, so it has to run after SetPrice; a later SetPrice would
// drop the count.
void StoreCard::AppendLimitToPrice() const
{
    // A space keeps the count apart from the price it follows: "$0.99 (2/3)".
    _Buy->Amount().SetText(Store::GetCost(_ProductID).GetString() + ' ' + CountLeft(_Limit));
}

void StoreCard::SetRewardBox(const std::vector<Ref<RewardItem>>& cells) const
{
    const std::vector<Resource> rewards = Package::GetRewardBox(Store::GetPackage(_ProductID));
    // Cells without a reward are hidden, and rewards beyond the last cell are left out.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < rewards.size());
        if (i < rewards.size())
            cells[i]->SetItem(rewards[i], "x{0}");
    }
}

void StoreCard::Click_Buy()
{
    PlayClick();
    // The callback captures nothing of the card and finds StoreMgr by itself, so it does not
    // matter whether the card still exists when the purchase ends.
    Store::Buy(_ProductID, [](const std::string& productID) { StoreMgr::Instance().Give(productID); });
}

void ItemStoreItem::Bind(Layout& layout)
{
    _Half = layout["Half"];
    _Amount = layout["Amount"];
    _Badge = layout["Badge"];
    _Dot = layout["Buy/Dot"];
}

void ItemStoreItem::SetDetails()
{
    std::vector<Resource> gems = Package::GetReward(Store::GetPackage(_ProductID));
    std::erase_if(gems, std::not_fn(IsGem));
    double sum = 0;
    for (const Resource& gem : gems)
        sum += gem.GetDataValue();
    // One gem reward shows its amount, and two show their sum. Two of 500 give "1000", with "x500"
    // beside it while the first purchase is still open. With no gems, or more than two, the amount
    // stays blank.
    const bool isPair = gems.size() == 2;
    _Amount->SetText(isPair || gems.size() == 1 ? Format("{0}", sum) : "");
    _Half->SetText(Format("x{0}", sum / 2));
    _Half->SetActive(isPair && Store::IsFirstBuy(_ProductID));

    // A recommendation wins over a first purchase. SetProduct is called only for a first purchase,
    // so a sale gets no badge on this card.
    if (Store::GetEventType(_ProductID) == StoreEventType::Recommend)
        _Badge->SetRecommended();
    else if (Store::IsFirstBuy(_ProductID))
        _Badge->SetProduct(_ProductID);
    else
        _Badge->SetActive(false);
    _Dot->SetActive(IsFreeGiftWaiting(_Limit));
    // A product without a limit has no count to add, and keeps the plain price from SetItem.
    if (_Limit.GetDataType() != DataType::None)
        AppendLimitToPrice();
}

void RecommendStoreItem::Bind(Layout& layout)
{
    _Description = layout["Description"];
    _LimitText = layout["Limit"];
    _Badge = layout["Badge"];
    _Cover = layout["Wait"];
    _PreviewButton = layout["Preview"];
    _Cells = layout.All("Item");
    layout.OnClick("Preview", [this] { _Preview.Click_Preview(); });
}

void RecommendStoreItem::SetDetails()
{
    // Replaces the ordinary picture that SetItem has just set with the wide banner.
    _Picture->SetPicture(Store::GetBanner(_ProductID));
    _Description->SetText(Store::GetDesc(_ProductID));
    _LimitText->SetText(DescribeLimit());
    // The label is hidden when DescribeLimit returns nothing, as it does for limits that are not
    // an item.
    _LimitText->SetActive(!_LimitText->Text().empty());
    _Badge->SetProduct(_ProductID);
    _Cover->SetLimit(_Limit);
    SetRewardBox(_Cells);
    _Preview.SetRewards(Package::GetReward(Store::GetPackage(_ProductID)));
    _PreviewButton->SetActive(_Preview.HasSkin());
}

std::string RecommendStoreItem::DescribeLimit() const
{
    // Other limits, such as a buff or a charge item, are left to the cover.
    if (_Limit.GetDataType() != DataType::Item)
        return {};
    // The wording follows how often the counter resets; one with another reset shows the bare
    // count, such as "(1/3)".
    switch (Item::GetReset(_Limit.GetDataKey())) {
    case ResetType::Day: return GetLimitText("Store_BuyLimit_6");
    case ResetType::Week: return GetLimitText("Store_BuyLimit_7");
    case ResetType::Month: return GetLimitText("Store_BuyLimit_8");
    default: return CountLeft(_Limit);
    }
}

void CashStoreItem::Load(Attributes& attributes)
{
    // The layout decides whether this card may show a red dot at all.
    attributes.Read("dot", _HasDot);
}

void CashStoreItem::Bind(Layout& layout)
{
    _Amount = layout["Amount"];
    _LimitText = layout["Limit"];
    _RedDot = layout["Buy/Dot"];
}

void CashStoreItem::SetDetails()
{
    // Only the first reward is shown, and at(0) throws for a package without rewards.
    _Amount->SetText(Package::GetReward(Store::GetPackage(_ProductID)).at(0).GetString("x{0}"));
    _LimitText->SetText(DescribeLimit());
    // The dot needs both the layout's leave and a product that can be bought now.
    _RedDot->SetActive(_HasDot && Store::Check(_ProductID, false));
}

std::string CashStoreItem::DescribeLimit() const
{
    // Unlike on the recommended card, the limit's type is not tested, and a counter without a
    // daily or weekly reset gets a fixed text with no count.
    switch (Item::GetReset(_Limit.GetDataKey())) {
    case ResetType::Day: return GetLimitText("Store_BuyLimit_2");
    case ResetType::Week: return GetLimitText("Store_BuyLimit_3");
    default: return CSVMgr::GetString("Store_BuyLimit_5");
    }
}

void TimeStoreItem::Bind(Layout& layout)
{
    _Frame = layout["."];
    _Badge = layout["Badge"];
    _Cells = layout.All("Item");
}

void TimeStoreItem::SetDetails()
{
    // The frame depends on which list StoreMgr is showing, daily or not, and not on the product.
    _Frame->SetSprite(StoreMgr::Instance().GetDaily() ? "v2_shop_box01" : "v2_shop_box03");
    _Badge->SetProduct(_ProductID);
    SetRewardBox(_Cells);
    // The count is added without a test for a limit, unlike on ItemStoreItem.
    AppendLimitToPrice();
}

} // namespace wl
