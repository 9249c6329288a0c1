/// The first tab of a rod, artifact or guardian: holding its button buys level after level.
#pragma once

#include "scenes/equipment/detail/EquipmentPanel.h"

namespace wl {

class EquipmentCard;
class RodLines;

class EnchantPanel : public EquipmentPanel {
private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetScreen() override;
    void SetEquip();
    bool StepEnchant();
    void Enchant();
    void Click_Equip();

    Ref<EquipmentCard> _Card;
    Ref<RodLines> _Lines; ///< Only a rod has them.
    Ref<PriceButton> _Enchant;
    Ref<Button> _Equip;
    Ref<Label> _EquipCaption;
    Ref<Particles> _Sparks;
};

} // namespace wl
