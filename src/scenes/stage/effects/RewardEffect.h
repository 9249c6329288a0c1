/// A granted reward's picture and amount, which slide in, float off and go back to their pool.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class RewardEffect : public Component {
public:
    void Set(const Resource& reward);

private:
    void Bind(Layout& layout) override;

    Ref<Tween> _Arrive, _Leave;
    Ref<Sprite> _Texture;
    Ref<Label> _Label;
};

} // namespace wl
