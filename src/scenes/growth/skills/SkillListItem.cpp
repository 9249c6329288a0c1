/*
 * Shows one skill of the colleague open in ColleagueInfoMgr and raises its level. SetScreen turns
 * the row number into a skill and a stone and stores both; Update, LevelUp and the tooltip work
 * from these, so it has to run first.
 */
#include "scenes/growth/skills/SkillListItem.h"

#include "model/core/Item.h"
#include "model/growth/ColleagueSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/growth/colleague/ColleagueInfoMgr.h"

namespace wl {

WL_ELEMENT(SkillListItem);

void SkillListItem::Bind(Layout& layout)
{
    _Label = {layout["Name"],  layout["Level"],           layout["Desc"],
              layout["Price"], layout["LevelUp/Caption"], layout["Lock/Text"]};
    _Texture = {layout["Icon"], layout["Stone"]};
    _Button = layout["LevelUp"];
    _Lock = layout["Lock"];
    // The returned bool tells HoldRepeat whether the press gained a level.
    HoldRepeat::Bind(layout, "LevelUp", [this] { return LevelUp(); });
    layout.OnClick("Lock", [] { Notice::ToastKey("UI_colleague_msg_04"); });
    layout.OnClick("Cost", &SkillListItem::ToolTip_Cost);
}

void SkillListItem::SetScreen()
{
    const int colleague = ColleagueInfoMgr::Instance().GetColleague();
    _SkillNum = Skill::GetColleagueSkill(colleague, _Num);
    _Stone = ColleagueType::GetItem(colleague);

    _Label.Name->SetText(Skill::GetName(_SkillNum));
    _Label.Level->SetText(CSVMgr::GetString("LV", Skill::GetLV(_SkillNum)));
    _Label.Desc->SetText(Skill::GetDesc(_SkillNum, true));
    _Texture.Skill->SetPicture(Skill::GetTexture(_SkillNum));
    _Texture.Stone->SetPicture(Item::GetTexture(_Stone));
    _Label.Unlock->SetText(CSVMgr::GetString("Transcendence_Level", Skill::GetUnLock(_SkillNum)));
    _Lock->SetActive(!ColleagueSkill::IsLearned(_SkillNum));

    const bool atMax = ColleagueSkill::IsMaxLevel(_SkillNum);
    // At the top level no cost is looked up, here or in Update, and a dash takes the price's
    // place.
    _Label.Price->SetText(atMax ? "-" : ToText(ColleagueSkill::GetCost(_SkillNum).GetDataValue()));
    _Label.Caption->SetKey(atMax ? "MAX" : "Levelup");
    Update();
}

void SkillListItem::Update()
{
    // Refreshes the button alone, so a change in what the player can afford needs no rewriting of
    // the texts.
    SetLook(*_Button, ButtonLook::primary,
            !ColleagueSkill::IsMaxLevel(_SkillNum) && ColleagueSkill::GetCost(_SkillNum).Check(false));
}

bool SkillListItem::LevelUp()
{
    if (!ColleagueSkill::LevelUp(_SkillNum))
        return false;
    ResourceMgr::PlayFX("EnchantButton");
    // A new level changes the description and the price, and may be the last one, so the whole row
    // is drawn again.
    SetScreen();
    return true;
}

void SkillListItem::ToolTip_Cost()
{
    ToolTipMgr::ShowAt(_Texture.Stone->GetNode(), {DataType::Item, _Stone});
}

} // namespace wl
