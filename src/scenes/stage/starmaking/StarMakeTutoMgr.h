/// The intro's star making: fixed elements, fingers that show what to do, and no way back.
#pragma once

#include "scenes/stage/starmaking/StarMakingScreen.h"

namespace wl {

class StarMakeTutoMgr : public SingleTon<StarMakeTutoMgr, StarMakingScreen> {
private:
    std::vector<Resource> GetCostList() override;
    void ShowHeartStep() override;
    void Bind(Layout& layout) override;
    void Update() override;
    void CircleFinger();

    std::vector<Ref<Node>> _Finger;
    Ref<Node> _StirFinger;
    /// Clockwise from the top.
    float _Deg = 175;
};

} // namespace wl
