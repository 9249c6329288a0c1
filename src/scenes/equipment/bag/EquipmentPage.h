/// A page of the bag that lists the owned entries of one kind, best first, over a merge-all and a draw button.
#pragma once

#include "model/equipment/EquipmentEntry.h"
#include "scenes/equipment/bag/BagPage.h"

namespace wl {

class EquipmentPage : public BagPage {
public:
    void SetScroll() override { Redraw(true); }
    /// `full` lists the entries anew and goes back to the top; otherwise the rows in view are redrawn.
    virtual void Redraw(bool full);
    EquipmentEntry GetEntry(int num) const { return {_Kind._DataType, _Keys.at(_Keys.size() - 1 - num)}; }

protected:
    struct Kind {
        DataType _DataType;
        std::vector<int> (*_GetOwned)();
        bool (*_GetUpgradable)();
        int _AdSlot;
    };

    explicit EquipmentPage(Kind kind) : _Kind(kind) {}
    void Bind(Layout& layout) override;

private:
    void Update() override;
    void Click_All();

    Kind _Kind;
    Ref<DynamicScroll> _List;
    Ref<Node> _MergeDot, _DrawDot;
    std::vector<int> _Keys;
};

class FishingRodPage : public EquipmentPage {
public:
    FishingRodPage();
};

} // namespace wl
