/*
 * Shows the chosen skill and lifts the tab's slots into its own holder. The tab's slot clicks come
 * back through Click_Slot, which equips the skill and closes.
 */
#include "scenes/growth/skills/CatSkillEquipMgr.h"

#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/skills/CatSkillTab.h"

namespace wl {

WL_ELEMENT(CatSkillEquipMgr);

void CatSkillEquipMgr::Bind(Layout& layout)
{
    _Holder = layout["Holder"];
    _Icon = layout["Icon"];
}

void CatSkillEquipMgr::Show(int skillKey, const std::vector<Ref<Node>>& slots)
{
    _SkillKey = skillKey;
    _Icon->SetPicture(Skill::GetTexture(skillKey));
    Open();
    for (const Ref<Node>& slot : slots)
        _Lifted.emplace_back(*slot, *_Holder);
}

void CatSkillEquipMgr::Click_Slot(int slot)
{
    CatSkillTab::Instance().Equip(slot, _SkillKey);
    // The lifts are kept for as long as the picker is open and dropped here, which ends the
    // borrowing of the slots.
    _Lifted.clear();
    Close();
}

} // namespace wl
