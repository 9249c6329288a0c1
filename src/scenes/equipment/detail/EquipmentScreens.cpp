/*
 * Connects each equipment screen to the list it must keep current: the bag for rods and artifacts,
 * the colleague screen for guardians.
 */
#include "scenes/equipment/detail/EquipmentScreens.h"

#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/growth/colleague/ColleagueMgr.h"

namespace wl {

WL_ELEMENT(FishingRodMgr);
WL_ELEMENT(ArtifactMgr);
WL_ELEMENT(GuardianMgr);

void FishingRodMgr::RedrawList(bool full)
{
    BagMgr::Instance().SetFishingRod(full);
}

void ArtifactMgr::RedrawList(bool full)
{
    BagMgr::Instance().SetArtifact(full);
}

void ArtifactMgr::OnEquipped(int slot)
{
    // The bag learns the slot first; Click_Close() then redraws the artifact list and closes.
    BagMgr::Instance().EquipArtifact(slot);
    Click_Close();
}

void GuardianMgr::RedrawList(bool full)
{
    if (full)
        ColleagueMgr::Instance().ForwardEnd();
    else
        ColleagueMgr::Instance().SetGuardian();
}

} // namespace wl
