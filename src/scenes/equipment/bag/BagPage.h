/// Base of what one tab of the bag shows. Its node is active only while its tab is chosen and the bag open, but the
/// other screens may call it at any time.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class BagPage : public Component {
public:
    /// Fills the page: when the bag has opened on it, and whenever its tab is chosen.
    virtual void SetScroll() = 0;
    /// Empties all its lists.
    void ResetScroll();
};

} // namespace wl
