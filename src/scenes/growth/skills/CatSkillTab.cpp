/*
 * Draws the slots, the total level and the list of skills, and is the place through which the
 * other skill popups change a slot. SetCatSkillTab rebuilds the whole tab after an enchant, while
 * Equip redraws only the slot icons. Locks, targets and dots follow the model in Update. A slot
 * click has two meanings, depending on whether the picker is open. The rows take their skill from
 * _CatSkillList by number and open CatSkillMgr.
 */
#include "scenes/growth/skills/CatSkillTab.h"

#include "model/core/Player.h"
#include "model/growth/CatSkill.h"
#include "model/growth/SkillTotal.h"
#include "model/online/Advertise.h"
#include "model/stage/Skill.h"
#include "model/stage/SkillSlot.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/skills/CatSkillEquipMgr.h"
#include "scenes/growth/skills/CatSkillMgr.h"
#include "scenes/growth/skills/CatSkillTile.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(CatSkillTab);
WL_ELEMENT(CatSkillItem);

namespace {

bool IsSlotOpen(int slot)
{
    return Player::GetCatSkillExtend(slot) == 1;
}

} // namespace

void CatSkillTab::Bind(Layout& layout)
{
    _Label = {layout["TotalStat"], layout["TotalValue"], layout["TotalLevel"], layout["TotalProgress"]};
    _Dot = {layout["EnchantAll/Dot"], layout["Gacha/Dot"]};
    _Slots = layout.All("Slot");
    _Locks = layout.All("Slot", "Lock");
    _Targets = layout.All("Slot", "Target");
    _Icons = layout.All("Slot", "Icon");
    _ExpBar = layout["TotalBar"];
    _List = layout["Skills"];
    for (int slot = 0; slot < Player::CatSkillSlotCnt; ++slot)
        layout.OnClick(Format("Slot{0}", slot), [this, slot] { Click_Slot(slot); });
    layout.OnClick("Gacha", &CatSkillTab::Click_SkillGacha);
    layout.OnClick("EnchantAll", &CatSkillTab::Click_SkillUpgrade);
}

void CatSkillTab::Update()
{
    for (int slot = 0; slot < Player::CatSkillSlotCnt; ++slot) {
        _Locks[slot]->SetActive(!IsSlotOpen(slot));
        // A target shows only while the picker waits for a choice, and only on an open slot, as
        // Click_Slot ignores the closed ones.
        _Targets[slot]->SetActive(IsSlotOpen(slot) && CatSkillEquipMgr::Instance().IsOpen());
    }
    _Dot.Upgrade->SetActive(CatSkill::GetUpgradable());
    _Dot.Gacha->SetActive(Advertise::GetWatchable(Advertise::CatSkillDraw));
}

void CatSkillTab::SetCatSkillTab()
{
    SetCatSkillLabel();
    SetCatSkill();
    // Filled before the list is set, because each row looks up its key here by number, and `at`
    // throws for a number out of range.
    _CatSkillList = CatSkill::GetData();
    _List->SetList(static_cast<int>(_CatSkillList.size()));
}

// Progress is counted from the start of the current level, not from zero. If level 3 runs from 20
// to 50 enchants and 32 are gathered, the label reads 12/30 and the bar stands at 0.4.
void CatSkillTab::SetCatSkillLabel()
{
    const int level = SkillTotal::GetLV();
    const int start = SkillTotal::GetValue(level - 1);
    const int gathered = CatSkill::GetTotalEnchant() - start;
    const int needed = SkillTotal::GetValue(level) - start;
    const Stat stat = SkillTotal::GetStatType(level);

    // Both are whole numbers, so without the casts the division would drop the fraction and the
    // bar would stay empty until the level was full.
    _ExpBar->SetValue(static_cast<float>(gathered) / static_cast<float>(needed));
    _Label.Stat->SetText(StatName(stat));
    _Label.Value->SetText(SystemMgr::StatString(stat, SkillTotal::GetStatValue(level)));
    _Label.Level->SetText(CSVMgr::GetString("LV", level));
    _Label.Progress->SetText(Format("{0}/{1}", gathered, needed));
}

void CatSkillTab::SetCatSkill()
{
    for (int slot = 0; slot < Player::CatSkillSlotCnt; ++slot) {
        const int key = Player::GetCatSkill(slot);
        // Keys above 0 are skills. An empty slot gets a null picture, which takes away the icon of
        // a skill just removed.
        _Icons[slot]->SetPicture(key > 0 ? Skill::GetTexture(key) : nullptr);
    }
}

void CatSkillTab::Equip(int slot, int key)
{
    Player::SetCatSkill(slot, key, true);
    // The skill bar numbers its slots across kinds, so the tab's slot 1 is FirstCat + 1 there. The
    // last argument is false when the slot is being emptied.
    BottomMgr::Instance().SetSkill(SkillSlot::FirstCat + slot, key, key > 0);
    SetCatSkill();
}

void CatSkillTab::Click_Slot(int slot)
{
    // A closed slot returns before the click sound, so a tap on it does nothing at all.
    if (!IsSlotOpen(slot))
        return;
    PlayClick();
    // While the picker is open the click chooses the slot, filled or empty. Otherwise it shows the
    // skill in it, and an empty slot has nothing to show.
    if (CatSkillEquipMgr::Instance().IsOpen())
        CatSkillEquipMgr::Instance().Click_Slot(slot);
    else if (const int key = Player::GetCatSkill(slot); key > 0)
        CatSkillMgr::Instance().Show(key);
}

void CatSkillTab::Click_SkillGacha()
{
    PlayClick();
    StageUIMgr::Instance().Tab_Gacha();
}

void CatSkillTab::Click_SkillUpgrade()
{
    PlayClick();
    CatSkill::EnchantAll();
    // Enchanting may change the total level as well as the skills, so the labels and the list are
    // both rebuilt.
    SetCatSkillTab();
}

void CatSkillItem::Bind(Layout& layout)
{
    _Tile = layout["Tile"];
    _Equipped = layout["Equipped"];
    _Dot = layout["Dot"];
    layout.OnClick(".", &CatSkillItem::OnClick);
}

void CatSkillItem::SetScreen()
{
    // The key is looked up afresh on each call, since the row's number or the list behind it may
    // have changed.
    _SkillKey = CatSkillTab::Instance().GetCatSkill(_Num);
    _Tile->SetSkill(_SkillKey);
    // Sets progress, equipped mark and dot for the new key right away. Later frame steps keep them
    // current, which is why Equip need not redraw the list.
    Update();
}

void CatSkillItem::Update()
{
    _Tile->SetProgress(_SkillKey);
    _Equipped->SetActive(Player::CheckCatSkill(_SkillKey));
    _Dot->SetActive(CatSkill::GetUpgradable(_SkillKey));
}

void CatSkillItem::OnClick()
{
    PlayClick();
    CatSkillMgr::Instance().Show(_SkillKey);
}

} // namespace wl
