/*
 * Draws a cat skill as a tile, and as a card that holds such a tile beside the skill's texts and
 * element icon. Neither class keeps the key: each call reads the model and writes to the elements
 * found in Bind, so a changed skill shows only after another call.
 */
#include "scenes/growth/skills/CatSkillTile.h"

#include "model/core/RareType.h"
#include "model/growth/CatSkill.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"

namespace wl {

WL_ELEMENT_AS(CatSkillTile, "CatSkillFace");
WL_ELEMENT_AS(CatSkillCard, "CatSkillFacts");

void CatSkillTile::Bind(Layout& layout)
{
    // SetSkill touches none of the optional parts, so a layout without them can still show a
    // skill; SetProgress needs them.
    _Label = {layout["Grade"], layout.Optional("Enchant"), layout.Optional("Copies")};
    _Sprite = {layout["Icon"], layout["Frame"], layout["Plate"]};
    _Slider = layout.Optional("Progress");
    _Passive = layout["Passive"];
    _Ready = layout.Optional("Ready");
}

void CatSkillTile::SetSkill(int key)
{
    const int grade = CatSkill::GetGrade(key);
    _Sprite.Icon->SetPicture(Skill::GetTexture(key));
    // The zero is literal, so grade 3 gives color_box03 and this naming fits one-digit grades.
    _Sprite.Frame->SetSprite(Format("color_box0{0}", grade));
    _Sprite.Plate->SetSprite(Format("sub_box_label0{0}", grade));
    _Label.Grade->SetText(NameOf(static_cast<RareType>(grade)));
    _Passive->SetActive(Skill::GetSkillType(key) == SkillType::passive);
}

void CatSkillTile::SetProgress(int key)
{
    const int copies = CatSkill::GetValue(key);
    const int price = CatSkill::GetUpgradeCost(key);
    _Label.Enchant->SetText(Format("+{0}", CatSkill::GetEnchant(key)));
    _Label.Copies->SetText(Format("{0}/{1}", copies, price));
    _Slider->SetValue(static_cast<double>(copies) / price);
    // With a price of 10, ten copies show the mark and nine do not. The price must be above zero,
    // as no copies at all would otherwise suffice.
    _Ready->SetActive(!CatSkill::IsMaxEnchant(key) && price > 0 && copies >= price);
}

void CatSkillCard::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Take/Name"], layout["Take/Value"], layout["Desc"], layout["CoolTime"]};
    _Tile = layout["Tile"];
    _Element = layout["Element"];
}

void CatSkillCard::SetSkill(int key, bool owned)
{
    _Tile->SetSkill(key);
    if (owned)
        _Tile->SetProgress(key);

    const Stat stat = CatSkill::GetTakeStatType(key);
    const float coolTime = Skill::GetCoolTime(key);
    const bool attacks = Skill::GetSkillType(key) == SkillType::attack;
    _Label.Name->SetText(Skill::GetName(key));
    _Label.TakeStat->SetText(StatName(stat));
    _Label.TakeValue->SetText(
        SystemMgr::StatString(stat, owned ? CatSkill::GetTakeStatUpValue(key) : CatSkill::GetTakeStatValue(key)));
    _Label.Desc->SetText(Skill::GetDesc(key, owned));
    _Label.CoolTime->SetText(coolTime > 0 ? CSVMgr::GetString("Cooltime", coolTime) : CSVMgr::GetString("Unlimited"));
    // Only an attack skill is asked for its attribute; the others take the icon numbered by
    // Attribute::None.
    _Element->SetSprite(
        Format("v_icon0{0}", static_cast<int>(attacks ? Skill::GetAttackAttribute(key) : Attribute::None)));
}

} // namespace wl
