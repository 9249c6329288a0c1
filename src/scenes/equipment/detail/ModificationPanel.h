/// A rod's middle tab: it rerolls the extra lines that are not locked, and warns twice before a strong one is lost.
#pragma once

#include "scenes/equipment/detail/EquipmentPanel.h"

namespace wl {

class RodLines;

class ModificationPanel : public EquipmentPanel {
private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetScreen() override;
    void SetCandidates();
    void SetLines();
    bool StepModification();
    void Modification();
    void Click_Lock(int num);

    std::vector<Ref<Label>> _CandidateNames, _CandidateRanges;
    Ref<RodLines> _Lines;
    Ref<Node> _NoSlots;
    Ref<PriceButton> _Reroll;
    /// The toast has warned since the last reroll, of whichever rod; the next press asks.
    bool _Check = false;
};

} // namespace wl
