/// A reward cell for what gachas give, with a tag that spells out its rarity.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class GradedItem : public Component {
public:
    /// Without `showRarity` it leaves out the tag and the stars, and keeps only the frame of the grade.
    void SetItem(const Resource& reward, bool showRarity = true);
    RewardItem& GetCell() const { return *_Cell; }

private:
    void Bind(Layout& layout) override;

    Ref<RewardItem> _Cell;
    Ref<Sprite> _Tag, _TopTagBox;
    Ref<Label> _Rarity, _TopRarity;
    Ref<Node> _TopTag;
};

} // namespace wl
