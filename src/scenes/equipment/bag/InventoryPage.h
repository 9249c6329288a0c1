/// The bag's currencies and elements, a sub-tab for each. The amounts follow the balances as the cat fishes.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/kit/Redraw.h"
#include "scenes/equipment/bag/BagPage.h"

namespace wl {

class InventoryPage : public BagPage {
public:
    /// It always opens on the currencies.
    void SetScroll() override { InventorySelect(Costs); }
    const Resource& GetResource(int num) const { return _ResourceList.at(num); }

private:
    enum Tab { Costs, Elements };

    void Bind(Layout& layout) override;
    void InventorySelect(int tab);

    Ref<TabStrip> _Tabs;
    Ref<DynamicScroll> _List;
    Ref<Node> _RecipeKey;
    std::vector<Resource> _ResourceList;
};

/// The tile of an item or an element. A tap opens its synthesis if it has a recipe, and else its tooltip.
class InventoryItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    Ref<Sprite> _Texture;
    Ref<Label> _Name, _Amount;
    Ref<Node> _RecipeMark;
    Resource _Resource;
    Drawn<double> _Drawn;
};

} // namespace wl
