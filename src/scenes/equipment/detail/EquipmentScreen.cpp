/*
 * Runs the tabs, panels and wallet that the equipment screens share. Show() builds the entry from
 * the derived class's data type, and TabSelect() passes it to one panel, whose cost then decides
 * whether the wallet is seen and with which icon. Update() keeps the amount and the promotion dot
 * current while the screen is active.
 */
#include "scenes/equipment/detail/EquipmentScreen.h"

#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

EquipmentScreen& EquipmentPanel::GetScreen() const
{
    // The panel must sit below an EquipmentScreen in the node tree, as the result is dereferenced
    // unchecked.
    return *GetNode().FindAbove<EquipmentScreen>();
}

void EquipmentScreen::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        TabSelect(tab);
    };
    _Panels = layout.All("Panel");
    _Wallet = {layout["Wallet"], layout["Wallet/Icon"], layout["Wallet/Amount"]};
    layout.OnClick("Wallet", &EquipmentScreen::ToolTip_Cost);
}

void EquipmentScreen::Show(int key)
{
    _Entry = {GetDataType(), key};
    TabSelect(0);
    Open();
}

void EquipmentScreen::TabSelect(int tab)
{
    // The order matters: GetCost() asks the tab strip which panel is selected, and that panel sets
    // its cost only when it is shown.
    _Tabs->Select(tab);
    for (int panel = 0; panel < std::ssize(_Panels); ++panel)
        _Panels[panel]->SetActive(panel == tab);
    _Panels.at(tab)->Show(_Entry);
    const std::optional<Resource>& cost = GetCost();
    _Wallet.Box->SetActive(cost.has_value());
    if (cost)
        _Wallet.Icon->SetPicture(cost->GetTexture());
}

const std::optional<Resource>& EquipmentScreen::GetCost() const
{
    return _Panels.at(_Tabs->Selected())->GetCost();
}

void EquipmentScreen::Update()
{
    if (!isActive())
        return;
    // The last tab promotes, so with three tabs the dot goes to index 2.
    _Tabs->SetDot(_Tabs->Count() - 1, _Entry.GetUpgradable());
    if (const std::optional<Resource>& cost = GetCost())
        _Wallet.Amount->SetText(SystemMgr::GetDoubleString(cost->GetCnt(), true));
}

void EquipmentScreen::OnEquipped(int /*slot*/)
{
    RedrawList(false);
    Close();
}

void EquipmentScreen::ToolTip_Cost()
{
    if (const std::optional<Resource>& cost = GetCost())
        ToolTipMgr::ShowAt(_Wallet.Icon->GetNode(), *cost);
}

void EquipmentScreen::Click_Close()
{
    PlayClick();
    RedrawList(false);
    Close();
}

} // namespace wl
