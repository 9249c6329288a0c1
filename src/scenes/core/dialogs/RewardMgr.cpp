/*
 * Passes each reward list announced through Notice on to the popup's Show.
 */
#include "scenes/core/dialogs/RewardMgr.h"

#include "model/core/Notice.h"

namespace wl {

WL_ELEMENT(RewardMgr);

void RewardMgr::Awake()
{
    Notice::_OnReward.Connect(*this, [this](const std::vector<Resource>& rewards) { Show(rewards); });
}

} // namespace wl
