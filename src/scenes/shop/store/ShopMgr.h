/// The catalogue as five plain lists, which buy through the confirmation screen. No button of the game leads here: the
/// shop tab opens StoreMgr.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class LimitCover;
class ProductBadge;

class ShopMgr : public Popup<ShopMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    ShopMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    void Hide() { Close(false); }
    void TabSelect(int tab);
    const std::string& GetProduct(int num) const { return _ProductList.at(num); }
    void Give(const std::string& productID);

private:
    /// A tab's number is that of its products in the table.
    enum Tab { Month, Package, Item, Mileage, Event };

    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void ForwardEnd();
    DynamicScroll& GetList() const { return _Selected == Item || _Selected == Mileage ? *_Goods : *_Banners; }

    Ref<TabStrip> _Tabs;
    Ref<DynamicScroll> _Goods, _Banners;
    std::vector<std::string> _ProductList;
    int _Selected = Month;
};

class ShopItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    struct {
        Ref<Label> Name, Description, Limit;
    } _Label;
    Ref<Sprite> _Picture, _Banner;
    Ref<PriceButton> _Price;
    Ref<ProductBadge> _Badge;
    Ref<LimitCover> _Cover;
    Ref<Node> _Dot;
    std::string _Product;
    Resource _Limit;
};

} // namespace wl
