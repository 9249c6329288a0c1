/// Base of the screens of one rod, artifact or guardian: tabs over panels, of which the first enchants and the last
/// promotes, and the balance of whatever the open panel charges.
#pragma once

#include "scenes/equipment/detail/EquipmentPanel.h"

namespace wl {

class EquipmentScreen : public PopupBase {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    EquipmentScreen() { StepOnlyWhenDrawn(UpdatePhase); }

    /// Opens on the enchant tab.
    void Show(int key);
    void Click_Close() override;

    /// Redraws the list from which it was opened; `full` when an entry may have joined that.
    virtual void RedrawList(bool full) = 0;
    /// After each level, while the button may still be held.
    virtual void OnEnchanted() {}
    virtual void OnEquipped(int slot);

private:
    virtual DataType GetDataType() const = 0;

    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void TabSelect(int tab);
    const std::optional<Resource>& GetCost() const;
    void ToolTip_Cost();

    Ref<TabStrip> _Tabs;
    std::vector<Ref<EquipmentPanel>> _Panels;
    struct {
        Ref<Node> Box;
        Ref<Sprite> Icon;
        Ref<Label> Amount;
    } _Wallet;
    EquipmentEntry _Entry;
};

} // namespace wl
