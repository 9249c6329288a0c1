/// The sanctuary: one cast, and one fish that cannot die, since every blow goes to the score.
#pragma once

#include "scenes/stage/run/RunMgr.h"

namespace wl {

class SanctuaryMgr : public RunMgr {
private:
    void CastingEnd() override;
    /// Nothing is ever landed here.
    void LandingEnd() override {}
};

} // namespace wl
