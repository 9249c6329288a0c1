/// Shows the rewards that the model announces, in any scene.
#pragma once

#include "scenes/core/dialogs/RewardPopup.h"

namespace wl {

class RewardMgr : public SingleTon<RewardMgr, RewardPopup> {
private:
    void Awake() override;
};

} // namespace wl
