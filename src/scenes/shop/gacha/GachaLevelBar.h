/// A gacha's level, and the pulls that it has towards the next.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class GachaLevelBar : public Component {
public:
    void Set_GachaEXP(int key);

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Level, _EXP;
    Ref<ProgressBar> _Slider;
    Ref<Node> _Done;
};

} // namespace wl
