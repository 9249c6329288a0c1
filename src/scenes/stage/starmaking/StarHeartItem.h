/// A heart that flies into the new star. It has landed when its trail has faded.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class StarHeartItem : public Component {
public:
    /// Launches it from its parent's origin towards a world position.
    void Set(Vec2 to, Action landed);

private:
    void Bind(Layout& layout) override;
    void Update() override;

    Ref<Tween> _Flight, _Swerve, _TweenScale;
    Ref<Particles> _ParticleSystem;
    Action _Landed;
};

} // namespace wl
