/*
 * Writes the line about the rank first, then leaves the rewards and the opening to
 * RewardPopup::Show.
 */
#include "scenes/modes/battle/BattleRewardMgr.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BattleRewardMgr);

void BattleRewardMgr::Bind(Layout& layout)
{
    _RewardInfo = layout["RewardInfo"];
}

void BattleRewardMgr::Show(const std::vector<Resource>& rewards, const std::string& rewardInfo)
{
    _RewardInfo->SetText(rewardInfo);
    RewardPopup::Show(rewards);
}

} // namespace wl
