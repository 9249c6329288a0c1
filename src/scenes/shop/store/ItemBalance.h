/// A pill with the player's balance of one item, the mileage unless its layout names another with `item`. A tap
/// explains the item.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ItemBalance : public Component {
private:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Bind(Layout& layout) override;
    void Awake() override;
    void Redraw();

    int _Item;
    Ref<Sprite> _Icon;
    Ref<Label> _Amount;
};

} // namespace wl
