/// A fish that crosses the water behind the hooked one. Skills can strike it; the scene says what that pays.
#pragma once

#include "model/stage/Shoal.h"
#include "scenes/stage/combat/UnitFish.h"

namespace wl {

class SwimFish : public UnitFish {
public:
    /// Its murk only shows, so undrawn it is set when a frame is drawn again.
    SwimFish() { StepOnlyWhenDrawn(LatePhase); }

    /// How far a crossing goes along x, in the water's own units.
    static constexpr float SwimDistance = 800;

    /// Where its drawing sits in its school, from where it stands, its size to its nearest, and how near it swims,
    /// from 0, the farthest, which the water's haze veils, to 1.
    void SetFormation(Vec2 offset, float size = 1, float nearness = 1);
    /// The height that its drawing swims at, in the water's own units.
    float DrawnHeight() const;
    /// Its drawing in the world, while it crosses alive; none otherwise.
    std::optional<Shoal::Mover> GetMover() const;

    /// Which drawing of its species' family it wears from its next `Init`: the species' own for 0, then its kin in
    /// turn. Only the look changes.
    void SetKin(int kin) { _Kin = std::max(0, kin); }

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
    void CatchUp() override { LateUpdate(); }
    void SetSkin();
    /// Puts its sway out of step with the rest of its school.
    void SetSway();
    void SetCollider();
    void ProgressBarHide();
    void Die() override;
    void Reward();
    void OnClick();
    /// A struck fish comes out of the murk, so that what strikes it is seen to land on it.
    void DamageEffect(DamageType type, double damage) override;

    Ref<Node> _Collider, _Gauge, _Formation;
    Ref<ProgressBar> _ProgressBar;
    Ref<Sprite> _Sprite;
    Ref<Particles> _Burst, _Trail;
    Ref<Tween> _Rise, _Faint, _Sway;
    float _SwayPace = 0; ///< Seconds of a sway as drawn.
    bool _Crossing = false, _Struck = false;
    float _Speed = 0; ///< Along x, in the water's units a second.
    float _Size = 1;  ///< The scale that it swims at, nearest.
    int _Kin = 0;
};

} // namespace wl
