/// Makes its label count down to the next local midnight.
#pragma once

#include "engine/scene/Component.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class MidnightCountdown : public Component {
private:
    void OnEnable() override { Draw(); }
    void Update() override;
    void Draw();

    Pulse _Pulse;
};

} // namespace wl
