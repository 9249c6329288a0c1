/// The bag's treasures, owned or not: a row for each, from which it is crafted and levelled.
#pragma once

#include "scenes/equipment/bag/BagPage.h"

namespace wl {

class TreasurePage : public BagPage {
public:
    void SetScroll() override;
};

/// Row n is treasure n.
class TreasureItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    bool StepEnchant();
    void Click_Create();

    struct {
        Ref<Label> Name, Stat, Now, Next, Chance, Pieces, Limit;
    } _Label;
    Ref<RewardItem> _Cell;
    Ref<Sprite> _Enchant;
    Ref<Node> _Rise, _MakeDot, _EnchantDot, _Full;
    Ref<Particles> _Sparks;
};

} // namespace wl
