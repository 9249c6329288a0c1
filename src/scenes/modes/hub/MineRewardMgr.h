/// What a stage of the gold mine pays for the clear and for each catch, before the player's bonuses.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class MineRewardMgr : public Popup<MineRewardMgr> {
public:
    void Show(int stage);

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Stage, Clear, Catch;
    } _Label;
};

} // namespace wl
