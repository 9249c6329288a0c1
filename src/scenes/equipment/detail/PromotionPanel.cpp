/*
 * Lets the player choose how many promotions to make of one entry and carries them out.
 * SetScreen() compares the entry with its next better one, or presents it as the best when there
 * is none, and finds the largest possible number. The buttons for the number go through
 * SetUpgradeCnt(), which keeps it in range and updates the label and the upgrade button.
 */
#include "scenes/equipment/detail/PromotionPanel.h"

#include "scenes/core/Kit.h"
#include "scenes/equipment/EquipmentCell.h"
#include "scenes/equipment/detail/EquipmentScreen.h"

namespace wl {

WL_ELEMENT(PromotionPanel);

void PromotionPanel::Bind(Layout& layout)
{
    _Source = layout["Source"];
    _Target = layout["Target"];
    _Arrow = layout["Arrow"];
    _Count = layout["Count"];
    _Upgrade = layout["Upgrade"];
    _Sparks = layout["Sparks"];
    _Shine = layout["Shine"];
    _Info = layout["Info"];
    _Best = layout["Best"];
    _Counter = layout["Counter"];
    HoldRepeat::Bind(layout, "Plus", [this] { return StepCount(1); });
    HoldRepeat::Bind(layout, "Minus", [this] { return StepCount(-1); });
    layout.OnClick("Max", [this] { SetUpgradeCnt(_MaxUpgradeCnt); });
    layout.OnClick("Min", [this] { SetUpgradeCnt(0); });
    layout.OnClick("Upgrade", &PromotionPanel::Click_Upgrade);
}

void PromotionPanel::SetScreen()
{
    const std::optional<EquipmentEntry> promoted = _Entry.GetPromoted();
    _Source->SetItem(_Entry);
    _Arrow->SetActive(promoted.has_value());
    _Target->SetActive(promoted.has_value());
    _Info->SetActive(promoted.has_value());
    _Counter->SetActive(promoted.has_value());
    _Best->SetActive(!promoted);
    if (promoted)
        _Target->SetItem(*promoted);
    // The piece to be made, or the best one alone, stands in the light of its grade, where the sparks fly.
    _Shine->SetColor(Palette::Grade((promoted ? *promoted : _Entry).GetGrade()));
    _Shine->GetNode().SetPosition(promoted ? _Sparks->GetNode().Position() : Vec2{});
    // The bound must be set before the count, which is clamped to it. The panel thus starts at the
    // largest number.
    _MaxUpgradeCnt = _Entry.GetMaxUpgradeCnt();
    SetUpgradeCnt(_MaxUpgradeCnt);
}

void PromotionPanel::SetUpgradeCnt(int count)
{
    // With a maximum of 4, a plus at 4 stays at 4 and a minus at 0 stays at 0, so callers may pass
    // a number just outside the range.
    _UpgradeCnt = std::clamp(count, 0, _MaxUpgradeCnt);
    _Count->SetText(ToText(_UpgradeCnt));
    SetLook(*_Upgrade, ButtonLook::reward, _UpgradeCnt > 0 && _Entry.GetPromoted());
}

bool PromotionPanel::StepCount(int change)
{
    PlayClick();
    SetUpgradeCnt(_UpgradeCnt + change);
    return true; // A held button goes on at the bound.
}

void PromotionPanel::Click_Upgrade()
{
    // A refused promotion leaves the panel and the list as they are.
    if (!_Entry.Promote(_UpgradeCnt))
        return;
    // Reads the entry again, since promoting changes what can still be made; the chosen number
    // returns to the new maximum.
    SetScreen();
    _Sparks->Play();
    GetScreen().RedrawList(true);
}

} // namespace wl
