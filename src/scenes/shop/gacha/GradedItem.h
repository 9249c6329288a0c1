/// A reward cell for what gachas give, with a tag that spells out its rarity.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class GradedItem : public Component {
public:
    void SetItem(const Resource& reward);
    RewardItem& GetCell() const { return *_Cell; }

private:
    void Bind(Layout& layout) override;

    Ref<RewardItem> _Cell;
    Ref<Sprite> _Tag;
    Ref<Label> _Rarity;
};

} // namespace wl
