/// The screens of one rod, one artifact and one guardian. They differ in their layouts, and in the list that they keep
/// up to date.
#pragma once

#include "scenes/equipment/detail/EquipmentScreen.h"

namespace wl {

class FishingRodMgr : public SingleTon<FishingRodMgr, EquipmentScreen> {
    DataType GetDataType() const override { return DataType::FishingRod; }
    void RedrawList(bool full) override;
};

class ArtifactMgr : public SingleTon<ArtifactMgr, EquipmentScreen> {
    DataType GetDataType() const override { return DataType::Artifact; }
    void RedrawList(bool full) override;
    void OnEquipped(int slot) override;
};

class GuardianMgr : public SingleTon<GuardianMgr, EquipmentScreen> {
    DataType GetDataType() const override { return DataType::Guardian; }
    void RedrawList(bool full) override;
    void OnEnchanted() override { RedrawList(false); }
};

} // namespace wl
