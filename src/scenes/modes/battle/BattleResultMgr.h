/// The end of a fishing battle. It grants the score's rewards as it opens, and pays for the run as it closes.
#pragma once

#include "scenes/stage/run/RunResult.h"

namespace wl {

class BattleResultMgr : public SingleTon<BattleResultMgr, RunResult> {
public:
    void Show(int bestScore, int score);

private:
    void Bind(Layout& layout) override;
    void Set_BattleReward() const;
    void Reward() override;

    struct {
        Ref<Label> Best, Score;
    } _Label;
    int _Score = 0;
};

} // namespace wl
