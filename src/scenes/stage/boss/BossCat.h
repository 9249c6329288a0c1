/// The cat of every boss fight: it heaves harder at the landing, and shakes when it is bitten.
#pragma once

#include "scenes/stage/combat/UnitCat.h"

namespace wl {

class BossCat : public SingleTon<BossCat, UnitCat> {
public:
    void SetShake(float value);

private:
    void Bind(Layout& layout) override;
    Motion GetAnimations(CatState state) const override;
    void DamageEffect() override;
    Routine Shake(float value);

    Ref<Node> _ShakeBase;
    RoutineHandle _Shake;
};

} // namespace wl
