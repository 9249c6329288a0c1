/*
 * Lets the player pick a colleague's skill from a grid and put it in a slot of the current preset.
 * Show fills _SkillList before opening, because the cells look up their skills there through
 * GetSkill. Emptying a slot, equipping and buying a slot open pass through SkillTab, which keeps
 * the player's data, the bottom bar and this screen in step. The cells hold no selection of their
 * own but compare their skill with the popup's in Update.
 */
#include "scenes/growth/skills/ColleagueSkillMgr.h"

#include "model/core/Player.h"
#include "model/growth/ColleagueSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"
#include "model/stage/SkillSlot.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/colleague/ColleagueInfoMgr.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/bars/SkillUnlockMgr.h"
#include "scenes/stage/story/TutorialMgr.h"

namespace wl {

WL_ELEMENT(ColleagueSkillMgr);
WL_ELEMENT(SkillItem);

namespace {

/// The grid has land before wind, and the layout's captions and slots follow it.
constexpr std::array Columns = {ColleagueType::Fire, ColleagueType::Water, ColleagueType::Land, ColleagueType::Wind};
/// A shut slot's padlock fills its socket; the one that can be bought open keeps its picture's own size, which draws
/// its lock as large.
constexpr float LockedPadlockSize = 78;

std::string_view GetLockSprite(SkillSlot::State state)
{
    switch (state) {
    case SkillSlot::State::Locked: return "1cha_skill03";
    case SkillSlot::State::Buyable: return "key_icon01";
    default: return "Empty";
    }
}

} // namespace

void ColleagueSkillMgr::Bind(Layout& layout)
{
    _Label = {layout["Level"], layout["Desc"], layout["Name"]};
    _Icon = layout["Picture"];
    // These four lists are indexed by slot number without a bounds check, so the layout must
    // supply an entry in each for every slot, in slot order.
    _SlotLevels = layout.All("Slot", "SlotLevel");
    _SlotIcons = layout.All("Slot", "Icon");
    _SlotLocks = layout.All("Slot", "Padlock");
    _SlotHints = layout.All("Slot", "Hint");
    _Presets = layout["Presets"];
    _EquipButton = layout["Equip"];
    _CloseButton = layout["Close"];

    _Presets->_OnTab = [this](int preset) { Click_PresetTab(preset); };
    for (int slot = 0; slot < Player::SkillSlotCnt; ++slot)
        layout.OnClick(Format("Slot{0}", slot), [this, slot] { Click_SkillTab(slot); });
    layout.OnClick("Equip", &ColleagueSkillMgr::Click_Equip);
    layout.OnClick("LevelUp", &ColleagueSkillMgr::Click_LvUp);
}

void ColleagueSkillMgr::Show()
{
    SetScreen();
    Open([this] { SetScroll(); });
}

void ColleagueSkillMgr::SetScreen()
{
    _SkillList.clear();
    for (int colleague : Columns)
        _SkillList.push_back(Skill::GetKey(colleague));
    // A selection from an earlier showing is kept; zero means that nothing was chosen yet, and the
    // first fire skill stands in.
    SetSkillInfo(_Selected > 0 ? _Selected : Skill::GetColleagueSkill(ColleagueType::Fire, 0));
    SetPresetTab(false);
}

void ColleagueSkillMgr::SetScroll()
{
    // The cell count comes from the first column alone, so the columns must be equally long: with
    // five skills each, four columns make 20 cells. A shorter column would make GetSkill throw.
    ScrollSet(AllLists, static_cast<int>(Columns.size() * _SkillList.front().size()), true);
}

int ColleagueSkillMgr::GetSkill(int cell) const
{
    // Cells run row by row across the columns. Cell 6 gives column 6 % 4 = 2, which is Land, and
    // row 6 / 4 = 1, its second skill.
    return _SkillList.at(cell % Columns.size()).at(cell / Columns.size());
}

Node& ColleagueSkillMgr::GetSkillTransform(int list, int row) const
{
    const DynamicScrollItem* item = GetDynamicScroll(list).GetItem(row);
    if (!item)
        throw Error("The skill grid does not show cell {}", row);
    return item->GetNode();
}

void ColleagueSkillMgr::SetSkillInfo(int skill)
{
    // The grid is not redrawn here; its cells read this value through GetSelected when they
    // update.
    _Selected = skill;
    _Icon->SetPicture(Skill::GetTexture(skill));
    _Label.Level->SetText(CSVMgr::GetString("LV", Skill::GetLV(skill)));
    _Label.Desc->SetText(Skill::GetDesc(skill, true));
    _Label.Name->SetText(Skill::GetName(skill));
}

// A skill in the slot outweighs the slot's state: padlock and hint appear only when the slot is
// empty.
void ColleagueSkillMgr::SetSkill(int slot)
{
    const int skill = SkillSlot::GetSkill(slot);
    _SlotLevels[slot]->SetText(skill > 0 ? CSVMgr::GetString("LV", Skill::GetLV(skill)) : "");
    // Hiding the label's parent takes away whatever surrounds the level along with the text.
    _SlotLevels[slot]->GetNode().Parent()->SetActive(skill > 0);
    _SlotIcons[slot]->SetPicture(skill > 0 ? Skill::GetTexture(skill) : nullptr);
    const SkillSlot::State state = SkillSlot::GetState(slot);
    const Ref<Sprite>& padlock = _SlotLocks[slot];
    padlock->SetSprite(skill > 0 ? "Empty" : GetLockSprite(state));
    _SlotHints[slot]->SetActive(skill <= 0 && state == SkillSlot::State::Open);
    // The same padlock node serves every state, so both branches set its size; otherwise a slot
    // that was bought open would keep the size of its former picture.
    if (skill <= 0 && state == SkillSlot::State::Buyable)
        padlock->SetNaturalSize();
    else
        padlock->GetNode().SetSize({LockedPadlockSize, LockedPadlockSize});
}

void ColleagueSkillMgr::SetPresetTab(bool reset)
{
    _Presets->Select(Player::GetSkillPreset());
    for (int slot = 0; slot < Player::SkillSlotCnt; ++slot) {
        SetSkill(slot);
        BottomMgr::Instance().SetSkill(slot, SkillSlot::GetSkill(slot), reset);
    }
}

// A skill of 0 empties the slot. The player's data is written first, because SetSkill reads the
// slot back from the model instead of taking the skill as an argument.
void ColleagueSkillMgr::SkillTab(int slot, int skill, bool reset)
{
    Player::SetSkill(Player::GetSkillPreset(), slot, skill, true);
    BottomMgr::Instance().SetSkill(slot, skill, reset);
    SetSkill(slot);
}

void ColleagueSkillMgr::Click_PresetTab(int preset)
{
    PlayClick();
    // This must precede SetPresetTab, which asks the player for the current preset.
    Player::SetSkillPreset(preset, true);
    SetPresetTab(true);
}

void ColleagueSkillMgr::Click_SkillTab(int slot)
{
    const SkillSlot::State state = SkillSlot::GetState(slot);
    // Clicking a filled slot empties it whatever its state, so the state decides only for empty
    // slots. Past both returns, the slot is an empty one that can be bought.
    if (state == SkillSlot::State::Open || SkillSlot::GetSkill(slot) > 0)
        return SkillTab(slot, 0, false);
    if (state == SkillSlot::State::Locked)
        return PlayLocked();
    PlayClick();
    // Only the object is bound, so the unlock popup supplies the slot, the skill and the reset
    // flag when it calls back.
    SkillUnlockMgr::Instance().Show(slot, WhileAlive(*this, std::bind_front(&ColleagueSkillMgr::SkillTab, this)));
}

void ColleagueSkillMgr::Click_Equip()
{
    PlayClick();
    // Without a slot to take the skill, the preset stays as it is.
    if (const std::optional<int> slot = ColleagueSkill::FindSlot(_Selected))
        SkillTab(*slot, _Selected, true);
    TutorialMgr::Advance();
}

void ColleagueSkillMgr::Click_LvUp()
{
    PlayClick();
    ColleagueInfoMgr& info = ColleagueInfoMgr::Instance();
    info.Show(Skill::GetColleagueType(_Selected));
    info.TabSelect(ColleagueInfoMgr::Skills);
    // Going through this class's own Click_Close also moves the tutorial on, as a click on the
    // close button would.
    Click_Close();
}

void ColleagueSkillMgr::Click_Close()
{
    PopupBase::Click_Close();
    TutorialMgr::Advance();
}

void SkillItem::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _Lock = layout["Lock"];
    _Equipped = layout["Equipped"];
    _Selected = layout["Selected"];
    layout.OnClick(".", &SkillItem::OnClick);
}

void SkillItem::SetScreen()
{
    _SkillNum = ColleagueSkillMgr::Instance().GetSkill(_Num);
    _Icon->SetPicture(Skill::GetTexture(_SkillNum));
    _Lock->SetActive(!ColleagueSkill::IsUsable(_SkillNum));
    // Called directly so that the marks fit the new skill at once.
    Update();
}

void SkillItem::Update()
{
    _Equipped->SetActive(ColleagueSkill::IsEquipped(_SkillNum));
    _Selected->SetActive(ColleagueSkillMgr::Instance().GetSelected() == _SkillNum);
}

void SkillItem::OnClick()
{
    // An unusable skill never becomes the selection through a click, so the equip and level-up
    // buttons keep acting on the previous one.
    if (ColleagueSkill::IsUsable(_SkillNum))
        ColleagueSkillMgr::Instance().SetSkillInfo(_SkillNum);
    else
        Notice::ToastKey("UI_colleague_msg_04");
    TutorialMgr::Advance();
}

} // namespace wl
