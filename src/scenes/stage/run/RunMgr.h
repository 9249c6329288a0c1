/// Base of the manager of a scene that is one run, which can fail: a boss fight or a side mode. Its screen is a
/// `RunScreen`.
#pragma once

#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

class RunMgr : public SingleTon<RunMgr, FishingMgr> {
public:
    /// Whether the run is won or lost. Nothing changes the outcome afterwards.
    virtual bool HasEnded() const { return _Finished || GetFishingState() == FishingState::Fail; }
    /// Ends a run that has not failed: the cat stops fishing.
    void Finish();

    void TimeStop(double seconds) override;

protected:
    /// Once a run.
    bool CanFail() const override { return !HasEnded(); }
    /// Hides the screen, shows the banner and lets the fish go.
    void SetFail() override;
    /// Leaves for the stage that was played before.
    void FailEnd() override;

private:
    bool _Finished = false;
};

} // namespace wl
