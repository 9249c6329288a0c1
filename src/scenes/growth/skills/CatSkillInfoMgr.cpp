/*
 * Fills the card, then opens. It passes false to SetSkill where CatSkillMgr, the popup for acting
 * on a skill, passes true.
 */
#include "scenes/growth/skills/CatSkillInfoMgr.h"

#include "scenes/core/Kit.h"
#include "scenes/growth/skills/CatSkillTile.h"

namespace wl {

WL_ELEMENT(CatSkillInfoMgr);

void CatSkillInfoMgr::Bind(Layout& layout)
{
    _Card = layout["Card"];
}

void CatSkillInfoMgr::Show(int skillKey)
{
    _Card->SetSkill(skillKey, false);
    Open();
}

} // namespace wl
