/*
 * Lists the buffs on sale and sells them. Show opens the popup and fills the list, whose rows each
 * fetch their buff key from PayBuffMgr by number. A row buys straight through the Store, with no
 * confirmation popup in between.
 */
#include "scenes/shop/offers/PayBuffMgr.h"

#include "model/shop/Store.h"
#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/ProductMarks.h"

namespace wl {

WL_ELEMENT(PayBuffMgr);
WL_ELEMENT(PayBuffItem);

void PayBuffMgr::Show()
{
    Open([this] { SetScroll(); });
}

void PayBuffMgr::SetScroll()
{
    // The keys have to be stored before the scroll is set, because rows look them up through
    // GetBuff.
    _BuffList = Buff::GetPayBuffKey();
    ScrollSet(AllLists, static_cast<int>(_BuffList.size()), true);
}

void PayBuffItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Effect"], layout["Duration"]};
    _Picture = layout["Picture"];
    _Buy = layout["Buy"];
    _Cover = layout["Wait"];
    layout.OnClick("Buy", &PayBuffItem::Click_Buy);
}

void PayBuffItem::SetScreen()
{
    const int key = PayBuffMgr::Instance().GetBuff(_Num);
    const double seconds = Buff::GetTime(key);
    // Goes from buff key to the buff's product ID, and from that to the Store's ID, which price,
    // limit and purchase use.
    _ProductID = Store::GetBuffProductID(Buff::GetProductID(key));
    _Picture->SetPicture(Buff::GetTexture(key, Buff::ListIcon));
    _Label.Name->SetText(Buff::GetName(key));
    _Label.Effect->SetText(Buff::GetDesc(key));
    // A time of 0 means the buff never runs out, not that it has ended.
    _Label.Duration->SetText(seconds != 0 ? SystemMgr::GetTime(seconds, 1) : CSVMgr::GetString("Unlimited"));
    _Buy->SetPrice(Store::GetCost(_ProductID));
    _Cover->SetLimit(Store::GetLimit(_ProductID));
}

void PayBuffItem::Click_Buy()
{
    PlayClick();
    Store::Buy(_ProductID, Store::Give);
}

} // namespace wl
