/*
 * Fills the bag's list from the functions and ids held in a Kind, so that a subclass chooses what
 * it shows by its constructor arguments alone. Update sets both dots, while the rows change
 * through Redraw.
 */
#include "scenes/equipment/bag/EquipmentPage.h"

#include "model/equipment/FishingRod.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/bag/BagMgr.h"

namespace wl {

WL_ELEMENT(FishingRodPage);

void EquipmentPage::Bind(Layout& layout)
{
    _List = layout["Owned/List"];
    _MergeDot = layout["Owned/MergeAll/Dot"];
    _DrawDot = layout["Owned/Draw/Dot"];
    layout.OnClick("Owned/MergeAll", &EquipmentPage::Click_All);
    layout.OnClick("Owned/Draw", BagMgr::Click_Gacha);
}

void EquipmentPage::Update()
{
    _MergeDot->SetActive(_Kind._GetUpgradable());
    _DrawDot->SetActive(Advertise::GetWatchable(_Kind._AdSlot));
}

void EquipmentPage::Redraw(bool full)
{
    if (!full) {
        _List->SetScreen();
        return;
    }
    // GetEntry counts back from the end of these keys: of five, row 0 reads index 4. They are
    // replaced before the list is told its new length.
    _Keys = _Kind._GetOwned();
    _List->SetList(static_cast<int>(_Keys.size()));
}

void EquipmentPage::Click_All()
{
    PlayClick();
    EquipmentEntry::PromoteAll(_Kind._DataType);
    SetScroll();
}

FishingRodPage::FishingRodPage()
    : EquipmentPage({DataType::FishingRod, FishingRod::GetData, FishingRod::GetUpgradable, Advertise::FishingRodDraw})
{
}

} // namespace wl
