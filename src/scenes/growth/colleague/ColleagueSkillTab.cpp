/*
 * Shows the portrait and skill list of the colleague in _IDX, which must be set before SetScreen
 * reads it.
 */
#include "scenes/growth/colleague/ColleagueSkillTab.h"

#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/colleague/ColleaguePortrait.h"
#include "scenes/growth/skills/ColleagueSkillMgr.h"

namespace wl {

WL_ELEMENT(ColleagueSkillTab);

void ColleagueSkillTab::Bind(Layout& layout)
{
    _Portrait = layout["Portrait"];
    _List = layout["Skills"];
    layout.OnClick("EquipSkill", &ColleagueSkillTab::Click_EquipSkill);
}

void ColleagueSkillTab::SetScreen()
{
    _Portrait->Set(_IDX);
    _List->SetList(static_cast<int>(Skill::GetKey(_IDX).size()));
}

void ColleagueSkillTab::Click_EquipSkill()
{
    PlayClick();
    // The test is on Fire, whichever colleague the tab shows. Until Fire is recruited, a press
    // gives only its click sound.
    if (ColleagueType::IsRecruited(ColleagueType::Fire))
        ColleagueSkillMgr::Instance().Show();
}

} // namespace wl
