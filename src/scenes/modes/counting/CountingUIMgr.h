/// The screen of the lake, the element spring and the mine: the catches still needed, against the clock.
#pragma once

#include "model/core/Resource.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

class CountingUIMgr : public SingleTon<CountingUIMgr, RunScreen> {
public:
    /// One catch toward the goal. It counts only while the clock runs.
    void Count();

private:
    void Bind(Layout& layout) override;
    void Start() override;
    void SetScreen() override;
    void DrawGoal();
    void StageClear();

    struct {
        Ref<Label> Stage, Goal;
    } _Label;
    Ref<ProgressBar> _ToGo;
    Ref<Tween> _Pop;
    Resource _Reward;
    int _TargetCount = 0;
};

} // namespace wl
