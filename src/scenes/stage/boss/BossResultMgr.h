/// Lists what a beaten boss has paid. After a few seconds, or at a tap, it leaves for the stage.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class BossResultMgr : public Popup<BossResultMgr> {
public:
    void Show(const std::vector<Resource>& rewards);

private:
    static constexpr float ShownSeconds = 5;

    void Bind(Layout& layout) override;
    void Update() override;
    void DrawCountdown();
    void Reward();

    Ref<Label> _Countdown;
    std::vector<Ref<RewardItem>> _Rewards;
    float _Time = ShownSeconds;
};

} // namespace wl
