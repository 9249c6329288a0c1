/// A damage number, which drifts away from where the blow fell and goes back to its pool.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "model/stage/HitRules.h"

namespace wl {

class Label;
class Tween;

class DamageEffect : public Component {
public:
    /// Shows the number, and gives the box that it will sweep from its start as it flies, in world units. A `short`
    /// flight only rises a little and does not drift, for where the scene has little room beside what was hit.
    Rect Show(DamageType type, const std::string& damage, bool onCat, bool shortFlight = false);
    /// Sends it on its way from there, in world units, unseen until `delay` seconds have passed.
    void Launch(Vec2 start, float delay = 0);
    /// The box that it sweeps in this flight, in world units.
    const Rect& Flight() const { return _Flight; }
    /// Ends its flight at once, and goes back to its pool.
    void Land();
    /// Flies on at once as far as it would have in that many seconds since its launch.
    void Skip(float seconds);
    /// How long it flies, after its wait.
    float Seconds() const;

private:
    void Bind(Layout& layout) override;

    std::vector<Ref<Label>> _Label; ///< One for each `DamageType`.
    Ref<Tween> _Drift;
    Vec2 _Drop{0}, _Way{0}; ///< From the start to where it sets off, and on to where it ends.
    std::vector<Ref<Tween>> _Flourish;
    /// The moves of the flourishes as the layout gives them, which a short flight scales down.
    std::vector<std::optional<std::pair<Vec2, Vec2>>> _Moves;
    Rect _Flight{};
};

} // namespace wl
