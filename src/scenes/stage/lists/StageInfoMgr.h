/// What one stage of the current chapter pays: for a catch, by chance, and for an idle minute.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class IdleIncome;

class StageInfoMgr : public Popup<StageInfoMgr> {
public:
    void Show(int stage);
    const Resource& GetReward(int num) const { return _Reward.at(num); }

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Title;
    Ref<IdleIncome> _Income;
    std::vector<Resource> _Reward;
};

class StageInfoItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<RewardItem> _Reward;
    Ref<Label> _Chance;
};

} // namespace wl
