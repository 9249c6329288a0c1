/// A task of a lost mission, which hops up and tumbles off the screen. It returns itself to its pool.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class HeartFailEffect : public Component {
public:
    void Set(std::string_view sprite);

private:
    void Bind(Layout& layout) override;
    void TweenEnd();

    Ref<Sprite> _Sprite;
    struct {
        Ref<Tween> Fall, Drift, Hop;
    } _TweenPosition;
};

} // namespace wl
