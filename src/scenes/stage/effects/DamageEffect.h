/// A damage number, which drifts away from where the blow fell and goes back to its pool.
#pragma once

#include "engine/scene/Component.h"
#include "model/stage/HitRules.h"

namespace wl {

class Label;
class Tween;

class DamageEffect : public Component {
public:
    void Set(DamageType type, const std::string& damage, bool onCat);

private:
    void Bind(Layout& layout) override;

    std::vector<Ref<Label>> _Label; ///< One for each `DamageType`.
    Ref<Tween> _Drift;
    std::vector<Ref<Tween>> _Flourish;
};

} // namespace wl
