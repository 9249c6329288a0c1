/// The panel of the shop tab: seven tabs, each a page of one group of products. It reopens where it was left.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class StoreItem;

class StoreMgr : public Popup<StoreMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    StoreMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    void Hide();
    void TabSelect(int tab);
    /// Completes a purchase that was paid in the game's own goods.
    void Give(const std::string& productID);
    /// Lists the selected tab's products anew, and redraws its page.
    void SetStoreItem();

    bool GetDaily() const { return _Daily; }
    void SetDaily(bool daily);
    const std::vector<std::string>& GetProductList() const { return _ProductList; }

private:
    /// A tab's number is that of its group of products.
    enum Tab { Item, Recommend, Cash, Mileage, Event, Time, Chapter };

    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetList();
    void Click_Bonus();

    Ref<TabStrip> _Tabs;
    std::vector<Ref<StoreItem>> _StoreItem;
    Ref<Node> _Bonus, _BonusDot;
    std::vector<Ref<Node>> _BonusRoom; ///< Keeps each page's greeting clear of the button.
    std::vector<std::string> _ProductList;
    int _Selected = Item;
    bool _Daily = true;
};

} // namespace wl
