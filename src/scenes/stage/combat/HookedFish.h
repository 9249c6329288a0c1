/// The fish on the line, one a scene and the same for every bite. It sweeps to and fro under its health bar, and its
/// death starts the scene's landing. A scene with no needs of its own uses this class as it is.
#pragma once

#include "engine/scene/SingleTon.h"
#include "scenes/stage/combat/UnitFish.h"

namespace wl {

class HookedFish : public SingleTon<HookedFish, UnitFish> {
public:
    /// Where the hook sits in a fish's picture, from its centre.
    static Vec2 GetMouth(const Picture& picture);

    /// A new bite. The picture is `size` times its own.
    void Init(const std::string& fishKey, float size = 1);
    /// Enters it in the collection book.
    void MarkCaught() const;
    double GetRillingGold() const { return _RillingGold; }

    /// What lifts it while a panel lifts the view, where the scene has one.
    Tween* Lift() const { return _Lift.Get(); }

    /// The line has snapped: it swims off.
    void Escape();

    void SetProgressBar() override;
    void MoveStart() override;
    void MoveStop(bool landing) override;

protected:
    /// `reelingGold`: the damage that it takes gathers gold, shown on the cat.
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void Update() override;

    /// Shows it, sweeping that far to the right and back.
    void Sweep(float distance, float seconds);
    /// A splash on the surface above it.
    void WaterDrop();
    void DamageEffect(DamageType type, double damage) override;
    std::optional<Rect> NumberBox() const override;
    void Die() override;
    virtual std::string_view GetDeathSound() const { return "FishDie"; }

    Ref<Node> _Swimmer;            ///< All of it that moves.
    Ref<ProgressBar> _ProgressBar; ///< With the icon, only if the layout has them.

private:
    Ref<Sprite> _Sprite;
    Ref<Node> _Mouth, _Gauge;
    Ref<Particles> _Splash;
    Ref<Tween> _Appear, _Turn, _Lift;
    bool _GathersGold = false;
    double _RillingGold = 0;
};

} // namespace wl
