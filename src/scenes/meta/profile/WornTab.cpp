/*
 * Reads what is equipped from Player and the level of each thing from its own model class, then
 * fills single cells, two fixed rows of nodes and three scroll lists. The tab gives the lists only
 * their lengths; their items look up their own slot by _Num. Across the page, an id or key of zero
 * or less counts as an empty slot for the guardian, the skills and the zodiacs, and hides the
 * cell.
 */
#include "scenes/meta/profile/WornTab.h"

#include "model/core/Player.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/EquipmentCell.h"

namespace wl {

WL_ELEMENT(WornTab);
WL_ELEMENT(SkillInfoItem);
WL_ELEMENT(ZodiacInfoItem);

namespace {

/// The preset's slot that each row shows. The cat's own skills follow.
constexpr std::array<int, Player::SkillSlotCnt> SlotOfRow = {0, 1, 3, 2, 4, 5, 7, 6};

std::string LevelText(int level)
{
    return CSVMgr::GetString("LV", level);
}

/// A worn thing shows no amount: it is one of its kind.
void SetCell(RewardItem& cell, const Resource& thing)
{
    // The item goes in first and the empty amount after it, so the blank is what stays.
    cell.SetItem(thing);
    cell.SetAmount({});
}

} // namespace

void WornTab::Bind(Layout& layout)
{
    _FishingRod = layout["FishingRod"];
    _Guardian = layout["Guardian"];
    _Skin = layout["Skin"];
    _FishingRodSkin = layout["FishingRodSkin"];
    _Treasures = layout.All("Treasure");
    _Colleagues = layout.All("Colleague");
    _Artifacts = layout["Artifacts"];
    _Zodiac = layout["ZodiacSlots"];
    _Skills = layout["Skills"];
}

void WornTab::SetScreen()
{
    _FishingRod->SetItem({DataType::FishingRod, Player::GetFishingRod()});
    SetCell(*_Skin, {DataType::Skin, Player::GetSkin()});
    SetCell(*_FishingRodSkin, {DataType::FishingRodSkin, Player::GetFishingRodSkin()});
    // A treasure's level stands in the place of an amount.
    for (int i = 0; i < std::ssize(_Treasures); ++i) {
        // The index is also the treasure's key, so the layout's nodes must stand in key order. The
        // same holds for the colleagues below.
        _Treasures[i]->SetItem({DataType::Treasure, i});
        _Treasures[i]->SetAmount(LevelText(Treasure::GetEnchant(i)));
    }
    for (int i = 0; i < std::ssize(_Colleagues); ++i)
        SetColleague(i);
    const int guardian = Player::GetGuardian();
    _Guardian->SetActive(guardian > 0);
    if (guardian > 0)
        _Guardian->SetItem({DataType::Guardian, guardian});
    _Artifacts->SetList(Player::ArtifactSlotCnt);
    _Zodiac->SetList(Player::ZodiacSlotCnt);
    // One list holds both kinds of skill: the preset's slots first, then the cat's own.
    _Skills->SetList(Player::SkillSlotCnt + Player::CatSkillSlotCnt);
}

void WornTab::SetColleague(int key)
{
    Sprite& head = *_Colleagues[key];
    head.SetActive(ColleagueType::IsRecruited(key));
    if (!head.IsActive())
        return;
    const std::string& look = ColleagueMain::GetTextureName(key, ColleagueType::GetTranscendence(key));
    // Key 3 with the look "b" gives the picture "head3_b".
    head.SetPicture(ResourceMgr::GetTexture("Colleague", Format("head{0}_{1}", key, look)));
    head.GetNode().Get<Label>().SetText(LevelText(ColleagueType::GetLV(key)));
}

void SkillInfoItem::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _Level = layout["Level/Text"];
    layout.OnClick("Icon", &SkillInfoItem::OnClick);
}

void SkillInfoItem::SetScreen()
{
    // Row 2 shows preset slot 3 and row 3 shows slot 2; rows 6 and 7 are swapped likewise. From
    // row SkillSlotCnt on, that count is taken off, so the first row after the preset reads cat
    // skill slot 0.
    _Skill = _Num < Player::SkillSlotCnt ? Player::GetSkill(Player::GetSkillPreset(), SlotOfRow.at(_Num))
                                         : Player::GetCatSkill(_Num - Player::SkillSlotCnt);
    _Icon->SetActive(_Skill > 0);
    // An empty slot stops here, before any level or picture is looked up for a skill that is not
    // there.
    if (_Skill <= 0)
        return;
    // The two kinds keep their level in different places: an enchant for a cat skill, an LV for
    // the others.
    _Level->SetText(LevelText(CatSkill::CheckCatSkill(_Skill) ? CatSkill::GetEnchant(_Skill) : Skill::GetLV(_Skill)));
    _Icon->SetPicture(Skill::GetTexture(_Skill));
}

void SkillInfoItem::OnClick()
{
    ToolTipMgr::ShowAt(_Icon->GetNode(), Resource(DataType::CatSkill, _Skill));
}

void ZodiacInfoItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    _Level = layout["Level"];
    layout.OnClick("Cell", &ZodiacInfoItem::ToolTip_Zodiac);
}

void ZodiacInfoItem::SetScreen()
{
    const int id = Player::GetZodiacSlot(_Num);
    _Cell->SetActive(id > 0);
    if (id > 0) {
        // The slot holds the id of one owned zodiac; the key and the grade that the cell needs are
        // looked up from it.
        SetCell(*_Cell, Resource(DataType::Zodiac, Zodiac::GetKey(id), Zodiac::GetGradeEx(id)));
        _Level->SetText(Format("+{0}", Zodiac::GetEnchant(id)));
        const Node* plate = _Level->GetNode().Parent();
        _Cell->KeepClear(nullptr, plate);
    }
}

void ZodiacInfoItem::ToolTip_Zodiac()
{
    // Takes the key back from the cell that SetScreen filled, so the slot is not read again.
    ToolTipMgr::ShowAt(_Cell->GetNode(), Resource(DataType::Zodiac, _Cell->GetResource().GetDataKey()));
}

} // namespace wl
