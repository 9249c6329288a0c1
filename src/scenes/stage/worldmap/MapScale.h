/// Keeps something on the star map readable by undoing a `share` of the camera's zoom: with 1 it keeps its size on the
/// screen. `base` is its scale while the camera rests on a star.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class MapScale : public Component {
public:
    MapScale() { StepOnlyWhenDrawn(LatePhase); }

private:
    void Load(Attributes& attributes) override;
    void LateUpdate() override;
    void CatchUp() override { LateUpdate(); }

    float _Share = 1;
    float _Base = 1;
    float _Size = 0;
};

} // namespace wl
