/*
 * Shows a product's contents and buys it once the player confirms. Show stores the product and the
 * callback for the end of the purchase, and Click_Buy uses both later.
 */
#include "scenes/shop/store/ShopBuyMgr.h"

#include "model/shop/Package.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/store/PackageView.h"

namespace wl {

WL_ELEMENT(ShopBuyMgr);

void ShopBuyMgr::Bind(Layout& layout)
{
    _View = layout["Package"];
    _PreviewButton = layout["Package/Preview"];
    layout.OnClick("Package/Buy", &ShopBuyMgr::Click_Buy);
    layout.OnClick("Package/Preview", [this] { _Preview.Click_Preview(); });
}

void ShopBuyMgr::Show(const std::string& product, Store::BuyEnd buyEnd)
{
    _Product = product;
    _BuyEnd = std::move(buyEnd);
    const std::vector<Resource> rewards = Package::GetReward(Store::GetPackage(product));
    _View->SetProduct(product, rewards);
    _Preview.SetRewards(rewards);
    // HasSkin answers for the rewards just set, so SetRewards has to come first.
    _PreviewButton->SetActive(_Preview.HasSkin());
    Open();
}

void ShopBuyMgr::Click_Buy()
{
    PlayClick();
    // Checked at the press, as things may have changed since Show. On failure the popup stays
    // open.
    if (!Store::Check(_Product, true))
        return;
    Close();
    Store::Buy(_Product, _BuyEnd);
}

} // namespace wl
