/*
 * Receives equip offers from the model and passes each to the card of its type, then opens the
 * prompt. Awake() makes both connections: offers come in, and the model can ask which zodiac piece
 * is pending.
 */
#include "scenes/equipment/prompt/EquipChangeMgr.h"

#include "engine/layout/Layout.h"
#include "model/equipment/EquipChange.h"
#include "scenes/equipment/prompt/EquipChangeItem.h"

namespace wl {

WL_ELEMENT(EquipChangeMgr);

void EquipChangeMgr::Bind(Layout& layout)
{
    _Card = {layout["FishingRod"], layout["Artifact"], layout["Zodiac"]};
}

void EquipChangeMgr::Awake()
{
    EquipChange::_OnOffer.Connect(*this, &EquipChangeMgr::Show);
    // Answers 0 when no zodiac card is pending.
    EquipChange::_PendingZodiac.Answer(*this,
                                       [this] { return _Card.Zodiac->IsPending() ? _Card.Zodiac->GetDataKey() : 0; });
}

void EquipChangeMgr::Show(DataType dataType, int dataKey)
{
    switch (dataType) {
    case DataType::FishingRod: _Card.FishingRod->SetItem(dataType, dataKey); break;
    case DataType::Artifact: _Card.Artifact->SetItem(dataType, dataKey); break;
    case DataType::Zodiac: _Card.Zodiac->SetItem(dataType, dataKey); break;
    default: break;
    }
    Open();
}

void EquipChangeMgr::Hide()
{
    if (isActive())
        Close();
}

void EquipChangeMgr::DropZodiac(int id)
{
    // The id is compared because a newer offer may have taken over the card, and that one must
    // stay.
    if (_Card.Zodiac->GetDataKey() == id)
        _Card.Zodiac->SetPending(false);
}

} // namespace wl
