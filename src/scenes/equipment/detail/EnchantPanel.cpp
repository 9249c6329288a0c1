/*
 * Shows one entry with its enchant price and equip state, and lets the player change both.
 * SetScreen() reads the price into _Cost and redraws the card, and each successful enchant comes
 * back through Enchant(), which runs it again so that the next step pays the new level's price.
 * The screen above is told of each level and of an equip.
 */
#include "scenes/equipment/detail/EnchantPanel.h"

#include "scenes/core/Kit.h"
#include "scenes/equipment/detail/EquipmentCard.h"
#include "scenes/equipment/detail/EquipmentScreen.h"
#include "scenes/equipment/detail/RodLines.h"

namespace wl {

WL_ELEMENT(EnchantPanel);

void EnchantPanel::Bind(Layout& layout)
{
    _Card = layout["Card"];
    _Lines = layout.Optional("Lines");
    _Enchant = layout["Enchant"];
    _Equip = layout["Equip"];
    _EquipCaption = layout["Equip/Caption"];
    _Sparks = layout["Card/Sparks"];
    layout.OnClick("Equip", &EnchantPanel::Click_Equip);
    HoldRepeat::Bind(
        layout, "Enchant", [this] { return StepEnchant(); }, {}, [this] { GetScreen().RedrawList(false); });
}

void EnchantPanel::Update()
{
    // _Cost is empty until an entry has been shown, so it is tested before it is used.
    _Enchant->SetAvailable(!_Entry.IsMaxEnchant() && _Cost && _Cost->Check(false));
}

void EnchantPanel::SetScreen()
{
    _Cost = _Entry.GetEnchantCost();
    _Card->SetItem(_Entry);
    if (_Lines)
        _Lines->SetItem(_Entry.GetKey());

    const bool isMax = _Entry.IsMaxEnchant();
    _Enchant->Caption().SetActive(!isMax);
    if (isMax)
        _Enchant->SetPrice(nullptr, CSVMgr::GetString("Max"));
    else
        _Enchant->SetPrice(*_Cost);
    SetEquip();
}

void EnchantPanel::SetEquip()
{
    const bool equipped = _Entry.IsEquipped();
    _EquipCaption->SetKey(equipped ? "UI_Equiping" : "UI_Equip");
    SetLook(*_Equip, ButtonLook::secondary, !equipped);
}

bool EnchantPanel::StepEnchant()
{
    PlayClick();
    return _Cost && _Entry.Enchant(*_Cost, WhileAlive(*this, [this] { Enchant(); }));
}

void EnchantPanel::Enchant()
{
    SetScreen();
    _Sparks->Play();
    GetScreen().OnEnchanted();
}

void EnchantPanel::Click_Equip()
{
    PlayClick();
    // An empty slot means that nothing was equipped, and then neither button nor screen changes.
    // The button is redrawn first, because the screen's handler may close it.
    if (const std::optional<int> slot = _Entry.Equip()) {
        SetEquip();
        GetScreen().OnEquipped(*slot);
    }
}

} // namespace wl
