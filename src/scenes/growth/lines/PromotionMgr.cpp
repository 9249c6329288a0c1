/*
 * Shows the stat lines of the active preset and lets the player lock or reroll them. The preset is
 * kept in Player and the lines in PromotionStat. The panel holds no copy, so after a change it
 * redraws from there: SetStat for a roll or another preset, and the shorter path of Set_Lock for a
 * lock. A press on the change button runs AbilityStep, which checks the cost, lets
 * StrongLineWarning step in before a strong line, and ends in Set_Ability.
 */
#include "scenes/growth/lines/PromotionMgr.h"

#include "model/core/Item.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/Tier.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/growth/GrowthText.h"
#include "scenes/growth/lines/AbilityInfoMgr.h"

namespace wl {

WL_ELEMENT(PromotionMgr);
WL_ELEMENT(PromotionStatItem);

void PromotionMgr::Bind(Layout& layout)
{
    _Presets = layout["Presets"];
    _Lines = layout["Lines"];
    _Change = layout["Change"];
    _CubeIcon = layout["Cubes/Icon"];
    _Cubes = layout["Cubes/Amount"];
    _StrongKey = layout["StrongKey"];
    _Presets->_OnTab = [this](int preset) { Click_PresetTab(preset); };
    HoldRepeat::Bind(layout, "Change", [this] { return AbilityStep(); });
    layout.OnClick("Info", &PromotionMgr::Click_AbilityInfo);
    layout.OnClick("Cubes", &PromotionMgr::ToolTip_MagicCube);
}

void PromotionMgr::Show()
{
    Open();
    _CubeIcon->SetPicture(Item::GetTexture(Item::MagicCube));
    // The rows are set up here once per opening. Later changes keep their number and only redraw
    // them through SetScreen.
    _Lines->SetList(Tier::GetCnt());
    SetStat();
}

void PromotionMgr::Update()
{
    if (!isActive())
        return;
    // Each preset gets its dot, not just the one shown, so the player can see where else a change
    // is possible.
    for (int preset = 0; preset < Player::PromotionPresetCnt; ++preset)
        _Presets->SetDot(preset, PromotionStat::GetChangeable(preset));
}

void PromotionMgr::SetStat()
{
    _Presets->Select(Player::GetPromotionPreset());
    _Cubes->SetText(SystemMgr::GetDoubleString(Item::GetValue(Item::MagicCube), true));
    _Lines->SetScreen();
    Set_LockCost();
    // The key to the yellow values stands only beside a preset that has one.
    const int preset = Player::GetPromotionPreset();
    bool strong = false;
    for (int line = 0; line < Tier::GetCnt(); ++line) {
        const double value = PromotionStat::GetStatValue(preset, line);
        // A line counts only if its tier is reached, it has been rolled and its value is a strong
        // one. One such line is enough, and lines of closed tiers are passed over whatever they
        // hold.
        strong = strong || (Tier::IsReached(line) && value > 0 &&
                            PromotionStat::GetIsPowerStat(PromotionStat::GetStat(preset, line), value));
    }
    _StrongKey->SetActive(strong);
}

void PromotionMgr::Set_LockCost()
{
    const int preset = Player::GetPromotionPreset();
    const Resource cost = PromotionStat::GetRerollCost(preset);
    // With each line locked there is nothing left to reroll, so the button goes away.
    _Change->SetActive(!PromotionStat::IsAllLocked(preset));
    _Change->SetPrice(cost);
    _Change->SetAvailable(cost.Check(false));
}

void PromotionMgr::Set_Lock(int line)
{
    PromotionStat::ToggleLock(Player::GetPromotionPreset(), line);
    // A lock alters no value and spends no cubes, so the rows and the button are redrawn without
    // the rest of SetStat.
    _Lines->SetScreen();
    Set_LockCost();
}

// Returns true only when it has gone on to Set_Ability itself. A cost that can't be met, a warning
// or a question gives false.
bool PromotionMgr::AbilityStep()
{
    PlayClick();
    const int preset = Player::GetPromotionPreset();
    // The cost comes first, so nobody is asked about a strong line when the roll could not be paid
    // anyway.
    if (!PromotionStat::GetRerollCost(preset).Check(true))
        return false;
    if (PromotionStat::GetIsPower(preset)) {
        // The accept action runs later, when the panel may be gone, so WhileAlive guards the
        // captured pointer. It calls Set_Ability directly, since going through AbilityStep would
        // find the strong line again and ask once more.
        _Warning.Warn("UI_inventory_msg_04", WhileAlive(*this, [this] { Set_Ability(); }));
        return false;
    }
    Set_Ability();
    return true;
}

void PromotionMgr::Set_Ability()
{
    // Cleared before the roll, whatever its outcome, so the next strong line starts again with the
    // toast. The screen is redrawn only if the roll took place.
    _Warning.Clear();
    if (PromotionStat::Reroll(Player::GetPromotionPreset()))
        SetStat();
}

void PromotionMgr::Click_PresetTab(int preset)
{
    PlayClick();
    Player::SetPromotionPreset(preset, true);
    // SetStat reads the active preset from Player, so it must follow the change above.
    SetStat();
}

void PromotionMgr::Click_AbilityInfo()
{
    PlayClick();
    AbilityInfoMgr::Instance().Show(true);
}

void PromotionMgr::ToolTip_MagicCube()
{
    ToolTipMgr::ShowAt(_CubeIcon->GetNode(), {DataType::Item, Item::MagicCube});
}

void PromotionStatItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Value"]};
    _Sprite = {layout["."], layout["Emblem"], layout["Padlock"]};
    _Content = layout["Content"];
    layout.OnClick("Lock", &PromotionStatItem::Click_Lock);
}

void PromotionStatItem::SetScreen()
{
    constexpr float ClosedAlpha = 0.4f;

    const int preset = Player::GetPromotionPreset();
    const bool open = Tier::IsReached(_Num);
    // A line whose tier is not reached counts as locked, whatever its stored lock says. It gets
    // the closed card, as that case is tested first, together with the locked padlock and an alpha
    // of 0.4.
    const bool locked = !open || PromotionStat::GetLock(preset, _Num) != 0;
    const Stat stat = PromotionStat::GetStat(preset, _Num);
    const double value = PromotionStat::GetStatValue(preset, _Num);
    // A reached tier may still have no stat. Only a value above 0 marks a line as rolled, and only
    // then are name and value written.
    const bool rolled = open && value > 0;

    _Sprite.Background->SetSprite(!open ? "card_off" : locked ? "card_selected" : "card");
    _Content->SetAlpha(open ? 1 : ClosedAlpha);
    _Sprite.Emblem->SetPicture(Tier::GetTexture(_Num));
    _Sprite.Lock->SetSprite(locked ? "key_icon03" : "key_icon02");
    _Label.Name->SetText(rolled ? StatName(stat) : "");
    _Label.Value->SetText(rolled ? LineValueText(stat, value, PromotionStat::GetIsPowerStat(stat, value)) : "");
}

void PromotionStatItem::Click_Lock()
{
    PlayClick();
    // Goes through the panel and not straight to the model, because a lock also affects the change
    // button.
    PromotionMgr::Instance().Set_Lock(_Num);
}

} // namespace wl
