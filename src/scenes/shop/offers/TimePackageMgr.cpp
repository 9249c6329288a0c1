/*
 * Shows the timed offers one page at a time and sells the one in view. TimePackage's offer event
 * calls Show with a page number, and Show takes a copy of the available offers. Paging and buying
 * work on that copy, while Update follows the remaining time of the current page.
 */
#include "scenes/shop/offers/TimePackageMgr.h"

#include "model/shop/Package.h"
#include "model/shop/Store.h"
#include "model/shop/TimePackage.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/PackageView.h"

namespace wl {

WL_ELEMENT(TimePackageMgr);

void TimePackageMgr::Bind(Layout& layout)
{
    _View = layout["Package"];
    _Buy = layout["Package/Buy"];
    _RemainTime = layout["RemainTime"];
    _Left = layout["Left"];
    _Right = layout["Right"];
    layout.OnClick("Left", [this] { Click_Page(1); });
    layout.OnClick("Right", [this] { Click_Page(-1); });
    layout.OnClick("Package/Buy", &TimePackageMgr::Click_Buy);
}

void TimePackageMgr::Awake()
{
    TimePackage::_OnOffer.Connect(*this, &TimePackageMgr::Show);
}

void TimePackageMgr::Show(int selected)
{
    if (selected >= TimePackage::GetAvailableCnt())
        return;
    // Pages index this copy, so an offer that runs out while the popup is open does not shift the
    // others. Both fields must be set before SetScreen, which reads them through GetProduct.
    _TimePackage = TimePackage::GetAvailable();
    _Selected = selected;
    SetScreen();
    Open();
}

void TimePackageMgr::SetScreen()
{
    _View->SetProduct(GetProduct(), Package::GetRewardBox(Store::GetPackage(GetProduct())));
    _Left->SetActive(_TimePackage.size() > 1);
    _Right->SetActive(_TimePackage.size() > 1);
}

void TimePackageMgr::Update()
{
    constexpr int CountdownUnits = 3;
    if (!isActive())
        return;
    const double left = TimePackage::GetRemainTime(GetProduct());
    _RemainTime->SetText(left > 0 ? CSVMgr::GetString("RemainingTime") + " " + SystemMgr::GetTime(left, CountdownUnits)
                                  : "");
    // An offer that has run out keeps its page, with a blank time and a button that is not
    // available.
    _Buy->SetAvailable(left > 0);
}

void TimePackageMgr::Click_Page(int step)
{
    PlayClick();
    const auto pages = static_cast<int>(_TimePackage.size());
    // Adding pages keeps the left side of % from going negative. With 3 pages, stepping -1 from
    // page 0 gives (0 - 1 + 3) % 3 = 2, and +1 from page 2 gives 0.
    _Selected = (_Selected + step + pages) % pages;
    SetScreen();
}

void TimePackageMgr::Click_Buy()
{
    PlayClick();
    // The offer is checked again at the press; if that fails, the popup stays open and nothing is
    // bought.
    if (!TimePackage::Check(GetProduct()))
        return;
    Close();
    Store::Buy(GetProduct(), Store::Give);
}

} // namespace wl
