/// The tiles of the lists of owned rods, artifacts and guardians, and the cell of an artifact slot in the player's
/// record.
#pragma once

#include "scenes/equipment/EquipmentCell.h"

namespace wl {

/// Its equipped mark and its dot follow the state every frame. A tap opens the entry's screen.
class EquipmentItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    virtual EquipmentEntry FindEntry() const = 0;
    virtual void ShowDetail(int key) const = 0;

    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    Ref<EquipmentCell> _Cell;
};

class FishingRodItem : public EquipmentItem {
    EquipmentEntry FindEntry() const override;
    void ShowDetail(int key) const override;
};

class ArtifactItem : public EquipmentItem {
    EquipmentEntry FindEntry() const override;
    void ShowDetail(int key) const override;
};

class GuardianItem : public EquipmentItem {
    EquipmentEntry FindEntry() const override;
    void ShowDetail(int key) const override;
};

/// Row n is slot n of the active preset. A tap on an artifact opens its tooltip.
class ArtifactInfoItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<EquipmentCell> _Cell;
};

} // namespace wl
