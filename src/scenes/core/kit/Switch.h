/// A caption with a knob that stands right for on and left for off. Its screen keeps the state.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Sprite;

class Switch : public Component {
public:
    void Set(bool on);

private:
    void Bind(Layout& layout) override;

    Ref<Sprite> _Track;
    Ref<Node> _Knob;
};

} // namespace wl
