/// An item's picture beside an amount of it: a balance or a price. A tap tells what the item is.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ItemCounter : public Component {
public:
    void SetBalance(int item);
    /// Without an amount it shows a dash.
    void SetAmount(int item, std::optional<double> amount);

private:
    void Bind(Layout& layout) override;
    void ToolTip_Item();

    Ref<Sprite> _Icon;
    Ref<Label> _Amount;
    int _Item = 0;
};

} // namespace wl
