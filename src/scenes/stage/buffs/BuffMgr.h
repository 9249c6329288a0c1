/// The buffs that a rewarded video buys.
#pragma once

#include "model/core/Resource.h"
#include "scenes/stage/buffs/BuffRow.h"

namespace wl {

class BuffMgr : public Popup<BuffMgr> {
public:
    void Show();
    // `at` throws if the row number lies outside the list, so the list must be filled before rows
    // are set.
    int GetBuff(int num) const { return _BuffList.at(num); }

private:
    void SetScroll();

    std::vector<int> _BuffList;
};

class BuffItem : public BuffRow {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void Click_AD();

    struct {
        Ref<Label> Duration, Watch, DailyCount;
    } _Label;
    Ref<Sprite> _Button;
    Ref<Node> _RedDot;
    // Fetched for the row's key in `SetScreen`, which must run before `Update` or a click relies
    // on it.
    Resource _AD;
};

} // namespace wl
