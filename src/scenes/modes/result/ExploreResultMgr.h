/// Shows what a cleared side mode pays, and settles the run as it closes.
#pragma once

#include "model/core/Resource.h"
#include "scenes/stage/run/RunResult.h"

namespace wl {

class ExploreResultMgr : public SingleTon<ExploreResultMgr, RunResult> {
public:
    void Show(const Resource& reward, int chapter);

private:
    void Bind(Layout& layout) override;
    void Reward() override;

    struct {
        Ref<Label> Name, Amount;
    } _Label;
    Ref<RewardItem> _Cell;
    Resource _Reward;
    int _Chapter = 0;
};

} // namespace wl
