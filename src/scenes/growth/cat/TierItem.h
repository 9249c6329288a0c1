/// A promotion tier on the growth panel: one reached, the next with its challenge, or a later one under a lock.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class TierItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_Challenge();

    struct {
        Ref<Label> Multiple, Name, Recommend, Challenge;
    } _Label;
    Ref<Sprite> _Background, _Emblem;
    Ref<Button> _Button;
    Ref<Node> _Lock, _Dot;
};

} // namespace wl
