/// The last tab of a rod, artifact or guardian: it merges a chosen number of sets of copies into the next better one.
#pragma once

#include "scenes/equipment/detail/EquipmentPanel.h"

namespace wl {

class EquipmentCell;

class PromotionPanel : public EquipmentPanel {
private:
    void Bind(Layout& layout) override;
    void SetScreen() override;
    /// Held within what the copies allow.
    void SetUpgradeCnt(int count);
    bool StepCount(int change);
    void Click_Upgrade();

    Ref<EquipmentCell> _Source, _Target;
    Ref<Node> _Arrow, _Info, _Best, _Counter;
    Ref<Label> _Count;
    Ref<Button> _Upgrade;
    Ref<Particles> _Sparks;
    Ref<Sprite> _Shine;
    int _MaxUpgradeCnt = 0;
    int _UpgradeCnt = 0;
};

} // namespace wl
