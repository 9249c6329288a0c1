/// Shows what a product holds and asks before it is bought.
#pragma once

#include "model/shop/Store.h"
#include "scenes/core/Screen.h"
#include "scenes/shop/store/SkinPreview.h"

namespace wl {

class PackageView;

class ShopBuyMgr : public Popup<ShopBuyMgr> {
public:
    void Show(const std::string& product, Store::BuyEnd buyEnd);

private:
    void Bind(Layout& layout) override;
    void Click_Buy();

    Ref<PackageView> _View;
    Ref<Node> _PreviewButton;
    std::string _Product;
    Store::BuyEnd _BuyEnd;
    SkinPreview _Preview;
};

} // namespace wl
