/// The bag's artifacts: above the list stand the three presets, with the slots and the summed stats of the active one.
#pragma once

#include "scenes/equipment/bag/EquipmentPage.h"

namespace wl {

class EquipmentCell;

class ArtifactPage : public EquipmentPage {
public:
    ArtifactPage();

    /// Also selects the active preset again, which sums its stats afresh.
    void Redraw(bool full) override;
    /// Pops the picture of a slot that has just been filled.
    void EquipArtifact(int slot);

private:
    void Bind(Layout& layout) override;
    void SlotSelect(int preset);
    void SetSlotArtifact(int preset);
    void SetStatLines();
    void Click_Slot(int preset);
    void Click_ArtifactSlot(int slot);

    Ref<TabStrip> _Presets;
    std::vector<Ref<EquipmentCell>> _Slots;
    std::vector<Ref<Tween>> _TweenArtifact;
    std::vector<Ref<Node>> _StatLines;
    std::vector<Ref<Label>> _StatNames, _StatValues;
    Ref<Node> _NoStats;
};

} // namespace wl
