/// The cat of the main stage, which celebrates a new level and shows its wardrobe when tapped.
#pragma once

#include "scenes/stage/combat/UnitCat.h"

namespace wl {

class Particles;

class StageCat : public SingleTon<StageCat, UnitCat> {
public:
    void SetLevelUp();

private:
    void Bind(Layout& layout) override;
    void Click_Cat();

    Ref<Particles> _ParticleSystem;
};

} // namespace wl
