/// Shows the tier that a challenge has won, and promotes the player as it closes.
#pragma once

#include "scenes/stage/run/RunResult.h"

namespace wl {

class ChallengeResultMgr : public SingleTon<ChallengeResultMgr, RunResult> {
public:
    void Show(int tier);

private:
    void Bind(Layout& layout) override;
    void Reward() override;

    struct {
        Ref<Label> Name, Info;
    } _Label;
    Ref<Sprite> _Texture;
    int _Tier = 0;
};

} // namespace wl
