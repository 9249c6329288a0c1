/// One result of a pull: a capsule that bursts. A rare one is tinted, flashes first and keeps a halo.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class GradedItem;
class Resource;

class GachaRewardItem : public Component {
public:
    void SetItem(const Resource& reward);

private:
    void Bind(Layout& layout) override;
    Routine Reveal(bool isRare);

    Ref<GradedItem> _Item;
    Ref<Sprite> _Cover, _Halo;
    Ref<Node> _Flash;
};

} // namespace wl
