/// A granted reward's picture and amount, which slide in, float off and go back to their pool.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class RewardEffect : public Component {
public:
    void Set(const Resource& reward);
    /// Goes on at once as far as it would have in that many seconds since it was set.
    void Skip(float seconds);
    /// How long it shows, from its arrival until it has floated off.
    float Seconds() const;

private:
    void Bind(Layout& layout) override;

    Ref<Tween> _Arrive, _Leave;
    Ref<Sprite> _Texture;
    Ref<Label> _Label;
};

} // namespace wl
