/// Sparkles under the pointer and under a second finger, on every screen.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Particles;

class TouchEffect : public Component {
private:
    void Bind(Layout& layout) override;
    void Update() override;

    std::vector<Ref<Particles>> _Touch; ///< One for each finger.
};

} // namespace wl
