/// Lists what a beaten boss has paid. After a few seconds, or at a tap, it leaves for the stage.
#pragma once

#include "scenes/stage/run/RunResult.h"

namespace wl {

class Resource;

class BossResultMgr : public SingleTon<BossResultMgr, RunResult> {
public:
    void Show(const std::vector<Resource>& rewards);

private:
    void Bind(Layout& layout) override;
    void Reward() override;

    std::vector<Ref<RewardItem>> _Rewards;
    std::vector<Ref<Node>> _Bonus;
};

} // namespace wl
