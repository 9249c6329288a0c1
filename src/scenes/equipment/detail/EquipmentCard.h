/// What there is to know of a rod, artifact or guardian: its picture and name, and its two bonuses now and after the
/// next enchant. The enchant panel shows it, and so do two popups that only inform.
#pragma once

#include "scenes/equipment/EquipmentCell.h"

namespace wl {

class EquipmentCard : public Component {
public:
    void SetItem(const EquipmentEntry& entry);

private:
    struct BonusLine {
        void Bind(const Layout& layout);
        void Set(const EquipmentEntry::Bonus& bonus, bool canRise) const;

        Ref<Label> _Name, _Now, _Next;
        Ref<Node> _Arrow;
    };

    void Bind(Layout& layout) override;

    Ref<EquipmentCell> _Cell;
    Ref<Label> _Name;
    Ref<Sprite> _Shine;
    BonusLine _Equip, _Take;
};

/// The collection book's card of a rod, artifact or guardian, owned or not.
class FishingRodInfoMgr : public Popup<FishingRodInfoMgr> {
public:
    void Show(DataType itemType, int itemKey);
};

class ArtifactInfoMgr : public Popup<ArtifactInfoMgr> {
public:
    void Show(int artifact);
};

} // namespace wl
