/// The hub's page of a mode with many stages. It opens on the next one to clear, and browses back over the others.
#pragma once

#include "scenes/modes/hub/ModePage.h"

namespace wl {

class StagedPage : public ModePage {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void SetInfo(int stage);
    void Click_Prev();
    void Click_Next();
    void Click_RewardInfo();

    struct {
        Ref<Label> Stage, Limit, Reward, Amount;
    } _Label;
    struct {
        Ref<Sprite> Prev, Next;
    } _Button;
    Ref<RewardItem> _Reward;
};

} // namespace wl
