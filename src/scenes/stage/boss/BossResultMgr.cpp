#include "scenes/stage/boss/BossResultMgr.h"

#include "model/core/Resource.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(BossResultMgr);

void BossResultMgr::Bind(Layout& layout)
{
    _Rewards = layout.All("Reward");
    _Bonus = layout.All("Reward", "Bonus");
}

void BossResultMgr::Show(const std::vector<Resource>& rewards)
{
    for (size_t slot = 0; slot < _Rewards.size(); ++slot) {
        _Rewards[slot]->SetActive(slot < rewards.size());
        if (slot >= rewards.size())
            continue;
        _Rewards[slot]->SetItem(rewards[slot]);
        _Rewards[slot]->SetAmount(SystemMgr::GetDoubleString(rewards[slot].GetDataValue(), true));
        // The gold reeled in during the fight comes on top of the boss's own reward, often in the same coin.
        _Bonus[slot]->SetActive(rewards[slot].GetDataType() == DataType::Bonus);
    }
    // The card lists what the stage's list of gains would show beside it.
    EffectMgr::Instance().ShowRewards(false);
    Open();
}

void BossResultMgr::Reward()
{
    ResourceMgr::PlayFX("StageReceive");
    EffectMgr::Instance().ShowRewards(true);
    RunScreen::Instance().SetGameState();
}

} // namespace wl
