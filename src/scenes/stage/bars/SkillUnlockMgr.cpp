/*
 * Fills a popup with the level and price of one skill slot and charges for the slot on a tap. Show
 * has to come first, since it stores the slot and the action that the tap uses.
 */
#include "scenes/stage/bars/SkillUnlockMgr.h"

#include "model/stage/SkillSlot.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(SkillUnlockMgr);

void SkillUnlockMgr::Bind(Layout& layout)
{
    _Message = layout["Message"];
    _Price = layout["Unlock"];
    layout.OnClick("Unlock", &SkillUnlockMgr::Click_Unlock);
}

void SkillUnlockMgr::Show(int slot, SlotAction actionEnd)
{
    _Num = slot;
    _ActionEnd = std::move(actionEnd);
    _Message->SetText(CSVMgr::GetString("Unlock_SkillSlot_msg", SkillSlot::GetUnlockLevel(slot)));
    _Price->SetPrice(SkillSlot::GetUnlockCost(slot));
    // Greyed while the player cannot pay; a tap still says what is missing.
    _Price->SetAvailable(SkillSlot::GetUnlockCost(slot).Check(false));
    Open();
}

void SkillUnlockMgr::Click_Unlock()
{
    PlayClick();
    // Checked again, since the balance may have changed while the popup stood open.
    if (const Resource cost = SkillSlot::GetUnlockCost(_Num); cost.Check(true))
        cost.Use(WhileAlive(*this, [this] { Unlock(); }));
}

void SkillUnlockMgr::Unlock()
{
    SkillSlot::Unlock(_Num);
    Close();
    // An empty action would throw here.
    _ActionEnd(_Num, 0, false);
}

} // namespace wl
