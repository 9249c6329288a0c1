/*
 * Shows the store's products in tabs, using one scroll list for goods and another for banners.
 * TabSelect and Show load the product IDs of the selected tab, and each ShopItem fetches its ID
 * from ShopMgr by number. A click on an item opens ShopBuyMgr, and the finished purchase comes
 * back through ShopMgr::Give, which grants it and redraws.
 */
#include "scenes/shop/store/ShopMgr.h"

#include "model/shop/Store.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/ProductMarks.h"
#include "scenes/shop/store/ShopBuyMgr.h"

namespace wl {

WL_ELEMENT(ShopMgr);
WL_ELEMENT(ShopItem);

void ShopMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Goods = layout["Goods"];
    _Banners = layout["Banners"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        TabSelect(tab);
    };
}

void ShopMgr::Show()
{
    Open([this] { ForwardEnd(); });
}

void ShopMgr::TabSelect(int tab)
{
    // GetList picks the scroll by _Selected, so the old list must be cleared before the number
    // changes. Going from Month to Item the other way round would clear _Goods and leave the
    // banners standing.
    GetList().Clear();
    _Selected = tab;
    _Tabs->Select(tab);
    ForwardEnd();
}

void ShopMgr::ForwardEnd()
{
    _ProductList = Store::GetProductID(_Selected);
    GetList().SetList(static_cast<int>(_ProductList.size()));
}

void ShopMgr::Give(const std::string& productID)
{
    Store::Give(productID);
    // After a RemoveAD purchase the product IDs are loaded again; otherwise the list stands and
    // its rows are just redrawn.
    if (Store::GetEventType(productID) == StoreEventType::RemoveAD)
        ForwardEnd();
    else
        GetList().SetScreen();
}

void ShopMgr::Update()
{
    if (isActive())
        _Tabs->SetDot(Package, IsFreeGiftWaiting());
}

void ShopItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Description"], layout["Limit"]};
    _Picture = layout["Picture"];
    // Only some item layouts have a banner, so SetScreen tests this reference before using it.
    _Banner = layout.Optional("Banner");
    _Price = layout["Buy"];
    _Badge = layout["Badge"];
    _Cover = layout["Wait"];
    _Dot = layout["Buy/Dot"];
    layout.OnClick(".", &ShopItem::OnClick);
    layout.OnClick("Buy", &ShopItem::OnClick);
}

void ShopItem::SetScreen()
{
    _Product = ShopMgr::Instance().GetProduct(_Num);
    // The limit is kept for Update and OnClick, which check it again without going back to the
    // Store.
    _Limit = Store::GetLimit(_Product);
    _Dot->SetActive(IsFreeGiftWaiting(_Limit));
    _Picture->SetPicture(Store::GetTexture(_Product));
    if (_Banner)
        _Banner->SetPicture(Store::GetBanner(_Product));
    _Label.Name->SetText(Store::GetName(_Product));
    _Label.Description->SetText(Store::GetDesc(_Product));
    _Price->SetPrice(Store::GetCost(_Product));
    _Badge->SetProduct(_Product);
    _Cover->SetLimit(_Limit);
    Update();
}

void ShopItem::Update()
{
    // A count such as 1 of 3 is written only for limits held as an item; buffs and charge items
    // are shown by the cover instead.
    const bool counted = _Limit.GetDataType() == DataType::Item;
    _Label.Limit->SetText(counted ? CSVMgr::GetString("Store_BuyLimit_1", _Limit.GetCnt(), _Limit.GetMax()) : "");
    _Price->SetAvailable(_Limit.Check(false));
}

void ShopItem::OnClick()
{
    PlayClick();
    ShopMgr& shop = ShopMgr::Instance();
    // WhileAlive ties the callback to the shop it refers to, since the purchase ends after this
    // click has returned.
    if (_Limit.Check(true))
        ShopBuyMgr::Instance().Show(_Product,
                                    WhileAlive(shop, [&shop](const std::string& productID) { shop.Give(productID); }));
}

} // namespace wl
