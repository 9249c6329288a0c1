/*
 * Shows one skill with its two actions. Enchanting stays in the popup and redraws it along with
 * the tab behind. Equipping closes it, either after taking the skill out of its slot or by handing
 * over to the slot picker.
 */
#include "scenes/growth/skills/CatSkillMgr.h"

#include "model/core/Player.h"
#include "model/growth/CatSkill.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/skills/CatSkillEquipMgr.h"
#include "scenes/growth/skills/CatSkillTab.h"
#include "scenes/growth/skills/CatSkillTile.h"

namespace wl {

WL_ELEMENT(CatSkillMgr);

void CatSkillMgr::Bind(Layout& layout)
{
    _Label = {layout["Enchant/Caption"], layout["Equip/Caption"]};
    _Card = layout["Card"];
    _Enchant = layout["Enchant"];
    _Equip = layout["Equip"];
    layout.OnClick("Enchant", &CatSkillMgr::Click_Enchant);
    layout.OnClick("Equip", &CatSkillMgr::Click_Equip);
}

void CatSkillMgr::Show(int skillKey)
{
    _SkillKey = skillKey;
    SetScreen();
    Open();
}

void CatSkillMgr::SetScreen()
{
    _Card->SetSkill(_SkillKey, true);
    _Label.Enchant->SetKey(CatSkill::IsMaxEnchant(_SkillKey) ? "Max" : "UI_inventory_Enchant");
    _Label.Equip->SetKey(Player::CheckCatSkill(_SkillKey) ? "UI_EquipOff" : "UI_Equip");
    SetLook(*_Enchant, ButtonLook::primary, CatSkill::GetUpgradable(_SkillKey));
    // A passive skill gets no equip button, so Click_Equip is reached for the other types only.
    _Equip->SetActive(Skill::GetSkillType(_SkillKey) != SkillType::passive);
}

void CatSkillMgr::Click_Enchant()
{
    PlayClick();
    if (!CatSkill::Enchant(_SkillKey))
        return;
    SetScreen();
    // The tab is rebuilt as well, since its total level counts enchants.
    CatSkillTab::Instance().SetCatSkillTab();
}

void CatSkillMgr::Click_Equip()
{
    PlayClick();
    // The button works both ways. If a slot already holds the skill, that slot is emptied with key
    // 0 and the picker never opens.
    for (int slot = 0; slot < Player::CatSkillSlotCnt; ++slot) {
        if (Player::GetCatSkill(slot) == _SkillKey) {
            CatSkillTab::Instance().Equip(slot, 0);
            return Close();
        }
    }
    CatSkillEquipMgr::Instance().Show(_SkillKey, CatSkillTab::Instance().GetSlots());
    Close(false);
}

} // namespace wl
