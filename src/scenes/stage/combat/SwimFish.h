/// A fish that crosses the water behind the hooked one. Skills can strike it; the scene says what that pays.
#pragma once

#include "scenes/stage/combat/UnitFish.h"

namespace wl {

class SwimFish : public UnitFish {
public:
    /// Sets off from where it stands, and takes `duration` seconds to cross.
    void Init(const std::string& fishKey, float duration);

    void SetProgressBar() override;
    void MoveStart() override;
    /// Goes back to the pool.
    void MoveStop(bool landing) override;

private:
    void Bind(Layout& layout) override;
    /// A swimmer comes in and goes out through the murk, not through the edge of the window.
    void LateUpdate() override;
    void SetSkin();
    void SetCollider();
    void ProgressBarHide();
    void Die() override;
    void Reward();
    void OnClick();

    Ref<Node> _Collider, _Gauge;
    Ref<ProgressBar> _ProgressBar;
    Ref<Sprite> _Sprite;
    Ref<Particles> _Burst, _Trail;
    Ref<Tween> _Rise, _Faint;
    bool _Crossing = false;
};

} // namespace wl
