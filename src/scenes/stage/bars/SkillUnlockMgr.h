/// Sells a slot of the skill bar ahead of the cat level that opens it for free.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class SkillUnlockMgr : public Popup<SkillUnlockMgr> {
public:
    /// Takes the arguments of `BottomMgr::SetSkill`.
    using SlotAction = std::function<void(int slot, int skill, bool reset)>;

    /// The action runs once the slot has been bought.
    void Show(int slot, SlotAction actionEnd);

private:
    void Bind(Layout& layout) override;
    void Click_Unlock();
    void Unlock();

    Ref<Label> _Message;
    Ref<PriceButton> _Price;
    int _Num = 0;
    SlotAction _ActionEnd;
};

} // namespace wl
