/*
 * A list row finds its entry by `_Num`, hands it to its cell, and refreshes the marks from it each
 * frame. The base class holds that flow; the subclasses say only where the entry comes from and
 * which screen a tap opens. `ArtifactInfoItem` stands apart and shows a slot of the active preset.
 */
#include "scenes/equipment/EquipmentItem.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/bag/ArtifactPage.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/detail/EquipmentScreens.h"
#include "scenes/growth/colleague/ColleagueMgr.h"

namespace wl {

WL_ELEMENT(FishingRodItem);
WL_ELEMENT(ArtifactItem);
WL_ELEMENT(GuardianItem);
WL_ELEMENT(ArtifactInfoItem);

void EquipmentItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    layout.OnClick(".", &EquipmentItem::OnClick);
    layout.OnClick("Cell/Frame", &EquipmentItem::OnClick);
}

void EquipmentItem::SetScreen()
{
    _Cell->SetItem(FindEntry());
    // Sets the marks at once, so that a reused row does not keep those of its former entry. It
    // must follow `SetItem`, since `GetEntry` throws while the cell is empty.
    Update();
}

void EquipmentItem::Update()
{
    const EquipmentEntry& entry = _Cell->GetEntry();
    _Cell->SetMarks(entry.IsEquipped(), entry.GetUpgradable());
}

void EquipmentItem::OnClick()
{
    PlayClick();
    ShowDetail(_Cell->GetEntry().GetKey());
}

EquipmentEntry FishingRodItem::FindEntry() const
{
    return BagMgr::Instance().GetPage<FishingRodPage>().GetEntry(_Num);
}

void FishingRodItem::ShowDetail(int key) const
{
    FishingRodMgr::Instance().Show(key);
}

EquipmentEntry ArtifactItem::FindEntry() const
{
    return BagMgr::Instance().GetPage<ArtifactPage>().GetEntry(_Num);
}

void ArtifactItem::ShowDetail(int key) const
{
    ArtifactMgr::Instance().Show(key);
}

EquipmentEntry GuardianItem::FindEntry() const
{
    return {DataType::Guardian, ColleagueMgr::Instance().GetGuardian(_Num)};
}

void GuardianItem::ShowDetail(int key) const
{
    GuardianMgr::Instance().Show(key);
}

void ArtifactInfoItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
}

void ArtifactInfoItem::SetScreen()
{
    const int artifact = Player::GetArtifactSlot(Player::GetArtifactTab(), _Num);
    // A slot that holds 0 is empty, and its cell is hidden rather than given an entry.
    _Cell->SetActive(artifact > 0);
    if (artifact > 0)
        _Cell->SetItem({DataType::Artifact, artifact});
}

} // namespace wl
