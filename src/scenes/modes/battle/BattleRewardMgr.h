/// Shows what a rank of last season's fishing battle has paid, with a word on the rank.
#pragma once

#include "scenes/core/dialogs/RewardPopup.h"

namespace wl {

class BattleRewardMgr : public SingleTon<BattleRewardMgr, RewardPopup> {
public:
    void Show(const std::vector<Resource>& rewards, const std::string& rewardInfo);

private:
    void Bind(Layout& layout) override;

    Ref<Label> _RewardInfo;
};

} // namespace wl
