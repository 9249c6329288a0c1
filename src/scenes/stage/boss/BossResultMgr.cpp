#include "scenes/stage/boss/BossResultMgr.h"

#include "engine/time/Time.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

WL_ELEMENT(BossResultMgr);

void BossResultMgr::Bind(Layout& layout)
{
    _Countdown = layout["Countdown"];
    _Rewards = layout.All("Reward");
    layout.OnClick("Receive", &BossResultMgr::Reward);
}

void BossResultMgr::Show(const std::vector<Resource>& rewards)
{
    for (size_t slot = 0; slot < _Rewards.size(); ++slot) {
        _Rewards[slot]->SetActive(slot < rewards.size());
        if (slot >= rewards.size())
            continue;
        _Rewards[slot]->SetItem(rewards[slot]);
        _Rewards[slot]->SetAmount(SystemMgr::GetDoubleString(rewards[slot].GetDataValue(), true));
    }
    DrawCountdown();
    Open();
}

void BossResultMgr::Update()
{
    if (!IsOpen())
        return;
    _Time -= Time::Delta();
    DrawCountdown();
    if (_Time <= 0)
        Reward();
}

void BossResultMgr::DrawCountdown()
{
    _Countdown->SetText(std::to_string(static_cast<int>(std::max(_Time, 0.0f))));
}

void BossResultMgr::Reward()
{
    ResourceMgr::PlayFX("StageReceive");
    if (ToolTipMgr::Instance().isActive())
        ToolTipMgr::Instance().Click_Close();
    Close();
    RunScreen::Instance().SetGameState();
}

} // namespace wl
