/// The active buffs, and the time that each has left.
#pragma once

#include "scenes/stage/buffs/BuffRow.h"

namespace wl {

class BuffListMgr : public Popup<BuffListMgr> {
public:
    void Show();
    int GetBuff(int num) const { return _BuffList.at(num); }

private:
    void Update() override;
    void SetScroll();

    std::vector<int> _BuffList;
};

class BuffListItem : public BuffRow {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;

    Ref<Label> _TimeLeft;
};

} // namespace wl
