/// Base of the manager of a scene that is one run, which can fail: a boss fight or a side mode. Its screen is a
/// `RunScreen`.
#pragma once

#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

class RunMgr : public FishingMgr {
public:
    /// Once a run: hides the screen, shows the banner and has the cat lose its fish.
    void SetFail() override;
    /// Leaves for the stage that was played before.
    void FailEnd() override;
    void TimeStop(double seconds) override;
};

} // namespace wl
