/// Shows the player's mileage, and on a tap what that is.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class MileageBalance : public Component {
private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void ChangeItem26();

    Ref<Sprite> _Icon;
    Ref<Label> _Amount;
};

} // namespace wl
