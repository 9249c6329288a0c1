/// One of the four pages of the player-info screen.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class MyInfoTab : public Component {
public:
    /// Fills the page, which has just been shown, and whose lists are empty.
    virtual void SetScreen() = 0;
};

} // namespace wl
