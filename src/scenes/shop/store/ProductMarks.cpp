/*
 * Provides the marks that go on top of a product: a badge for first purchases, sales and
 * recommendations, and a cover while a limit holds. The badge is set once per product, while the
 * cover keeps its limit and checks it again in Update. Two helpers tell whether a free gift is
 * waiting, from the red dots of the two store counters.
 */
#include "scenes/shop/store/ProductMarks.h"

#include "model/core/Item.h"
#include "model/shop/Store.h"
#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT_AS(ProductBadge, "ProductBadgeMark");
WL_ELEMENT_AS(LimitCover, "LimitCoverMark");

void ProductBadge::Bind(Layout& layout)
{
    _Sprite = layout["."];
    _Text = layout["Text"];
    _Value = layout["Value"];
}

void ProductBadge::SetProduct(const std::string& productID)
{
    // A first purchase wins over a sale, so a product with both shows "1+1".
    if (Store::IsFirstBuy(productID))
        Show("v2_shop_label03", "1+1", false);
    else if (Store::GetEventType(productID) == StoreEventType::Sales)
        Show("v2_shop_label03", CSVMgr::GetString("Sales", Store::GetEventValue(productID)), true);
    else
        SetActive(false);
}

void ProductBadge::SetRecommended()
{
    Show("v2_shop_label04", CSVMgr::GetString("Recommended"), false);
}

void ProductBadge::Show(std::string_view sprite, std::string_view text, bool isSale)
{
    // The badge may have been hidden by SetProduct for an earlier product, so it is switched on
    // again each time.
    SetActive(true);
    _Sprite->SetSprite(sprite);
    _Text->SetText(text);
    _Value->SetActive(isSale);
}

void LimitCover::Bind(Layout& layout)
{
    _Cover = layout["Cover"];
    _Time = layout["Time"];
    _Icon = layout["Icon"];
}

void LimitCover::SetLimit(const Resource& limit)
{
    // A copy is kept because Update goes on checking the limit after this call.
    _Limit = limit;
    Update();
}

void LimitCover::Update()
{
    const bool isBuff = _Limit.GetDataType() == DataType::Buff;
    // Only buffs and charge items cover the product. A limit of another type, such as a counted
    // item, leaves it uncovered even when its check fails.
    const bool covered = (isBuff || _Limit.GetDataType() == DataType::ChargeItem) && !_Limit.Check(false);
    _Cover->SetActive(covered);
    if (!covered)
        return;
    // A buff time of 0 means owned for good, so the cover says sold out instead of counting down.
    const bool isForGood = isBuff && Buff::GetTime(_Limit.GetDataKey()) == 0;
    _Time->SetText(isForGood ? CSVMgr::GetString("SoldOut") : _Limit.GetTime());
    _Icon->SetSprite(isForGood ? "icon_check" : "icon_clock"); // Owned for good: nothing to wait for.
}

bool IsFreeGiftWaiting(const Resource& limit)
{
    // Each counter is paired with its own red dot, so one gift waiting does not mark the other.
    return (limit.GetDataKey() == Item::StoreCounter0 && Item::GetRedDot(Item::RedDot::StoreCounter0)) ||
           (limit.GetDataKey() == Item::StoreCounter1 && Item::GetRedDot(Item::RedDot::StoreCounter1));
}

bool IsFreeGiftWaiting()
{
    return Item::GetRedDot(Item::RedDot::StoreCounter0) || Item::GetRedDot(Item::RedDot::StoreCounter1);
}

} // namespace wl
