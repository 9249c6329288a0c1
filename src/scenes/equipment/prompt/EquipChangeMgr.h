/// The stage's offer to equip something new and better: up to three cards, for a rod, an artifact and a zodiac piece.
/// A card stays pending until it is tapped, also while the prompt is hidden.
#pragma once

#include "model/core/DataType.h"
#include "scenes/core/Screen.h"

namespace wl {

class EquipChangeItem;

class EquipChangeMgr : public Popup<EquipChangeMgr> {
public:
    /// Replaces what the card of that kind offered before.
    void Show(DataType dataType, int dataKey);
    void Hide();
    /// Withdraws the zodiac card, if it offers this piece.
    void DropZodiac(int id);

private:
    void Bind(Layout& layout) override;
    void Awake() override;

    struct {
        Ref<EquipChangeItem> FishingRod, Artifact, Zodiac;
    } _Card;
};

} // namespace wl
