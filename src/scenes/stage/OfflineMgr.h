/// Pays the stage's idle yield as it opens and shows it. A rewarded video pays the same again.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class IdleIncome;

class OfflineMgr : public Popup<OfflineMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void SetScreen();
    void Click_AD();

    Ref<Label> _Time;
    Ref<IdleIncome> _Income;
    std::vector<Ref<RewardItem>> _OfflineItem;
    std::vector<Resource> _RewardList;
};

} // namespace wl
