/*
 * Draws the worn pieces with their totals, and the synthesis of a chosen piece. Both panels are
 * redrawn whole by SetScreen and keep no game state: the first reads Player, the second the
 * selection it is given. The two helpers at the top choose the wording for totals and materials.
 */
#include "scenes/equipment/zodiac/ZodiacPanels.h"

#include "model/core/Player.h"
#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacSelection.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"
#include "scenes/equipment/zodiac/ZodiacSyntheticMgr.h"

namespace wl {

WL_ELEMENT(ZodiacWornPanel);
WL_ELEMENT(ZodiacSynthesisPanel);

namespace {

// Only the group's first slot is asked. If it is empty, the text of `emptyKey` stands in and
// `total` goes unused.
std::string DescribeTotal(int firstSlot, double total, std::string_view key, std::string_view emptyKey)
{
    if (Player::GetZodiacSlot(firstSlot) <= 0)
        return CSVMgr::GetString(emptyKey);
    return CSVMgr::GetString(key, SystemMgr::GetDoubleString(total, true));
}

// With a synthetic type above 0, the material is named as this very kind at this step. Otherwise
// the text names only the equip slot, put into the wording for the step's synthetic key.
std::string DescribeMaterial(int kind, int step)
{
    if (ZodiacGradeEx::GetSyntheticType(step) > 0)
        return Zodiac::GetFullName(kind, step);
    const std::string slot = CSVMgr::GetString(Numbered("EquipSlot", ToInt(Zodiac::GetEquipSlot(kind))));
    return CSVMgr::GetString(Numbered("GradeEx", ZodiacGradeEx::GetSyntheticKey(step)), slot);
}

} // namespace

void ZodiacWornPanel::Bind(Layout& layout)
{
    _ZodiacSlotItem = layout.All("Slot");
    _Attack = layout["Attack"];
    _Health = layout["Health"];
}

void ZodiacWornPanel::SetScreen()
{
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot)
        _ZodiacSlotItem.at(slot)->SetOrHide(Player::GetZodiacSlot(slot));
    _Attack->SetText(
        DescribeTotal(Player::FirstZodiacAtkSlot, Player::GetZodiacAtkStat(), "Zodiac_Total_ATK", "UI_Zodiac_01"));
    _Health->SetText(
        DescribeTotal(Player::FirstZodiacHpSlot, Player::GetZodiacHpStat(), "Zodiac_Total_HP", "UI_Zodiac_02"));
}

void ZodiacSynthesisPanel::Bind(Layout& layout)
{
    _Instruction = layout["Instruction"];
    _Details = layout["Details"];
    _Main = layout["Main"];
    _Preview = layout["Preview"];
    _MaterialFrames = layout.All("Material");
    _Materials = layout.All("Material");
    _Gains = layout["Gains"];
    _Requirement = layout["Requirement"];
}

void ZodiacSynthesisPanel::SetScreen(const ZodiacSelection& selection)
{
    const int id = selection.GetMainSelectID();
    _Instruction->SetActive(id == 0);
    _Details->SetActive(id != 0);
    // Without a main piece there is no step or material to look up; the details keep their last
    // contents while hidden.
    if (id == 0)
        return;

    const int step = Zodiac::GetGradeEx(id);
    const int needed = selection.GetSyntheticValue();
    _Main->SetItem(id);
    _Preview->SetItem(id, true);
    // Takes the present step, not the next: ZodiacGains adds the one itself. At step 4 it compares
    // 4 with 5, matching the preview above.
    _Gains->SetItem(id, step);
    _Requirement->SetText(CSVMgr::GetString("Synthetic_Zodiac02", DescribeMaterial(Zodiac::GetKey(id), step), needed));
    // Runs over all the cells, not just the needed ones, so that nothing stays from a main piece
    // that took more materials.
    for (int cell = 0; cell < ZodiacSelection::MaterialCells; ++cell) {
        _MaterialFrames.at(cell)->SetActive(cell < needed);
        _Materials.at(cell)->SetOrHide(selection.GetSubSelectID(cell));
    }
}

} // namespace wl
