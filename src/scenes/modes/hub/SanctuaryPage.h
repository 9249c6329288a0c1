/// The hub's page of the sanctuary: the best damage, and the way to the rewards of its thresholds.
#pragma once

#include "scenes/modes/hub/ModePage.h"

namespace wl {

class SanctuaryPage : public ModePage {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void Click_RewardList();

    struct {
        Ref<Label> Best, Limit;
    } _Label;
    Ref<RewardItem> _Reward;
    Ref<Node> _RedDot;
};

} // namespace wl
