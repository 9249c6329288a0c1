/// The fight with a main stage's boss. A win pays and opens the next stage; a loss changes no progress.
#pragma once

#include "scenes/stage/boss/BossFightMgr.h"

namespace wl {

class BossMgr : public BossFightMgr {
private:
    void LandingEnd() override;
    void SetFail() override;
    void FailEnd() override;
};

} // namespace wl
