/*
 * Holds one equip offer from the moment it is made until it is tapped or withdrawn. SetItem()
 * stores the offer and draws it, SetPending() ties visibility to the pending state, and a tap
 * equips through the path that fits the data type. A zodiac offer keeps both the piece's id, in
 * _DataKey, and a description of the piece as it was, in _Offer.
 */
#include "scenes/equipment/prompt/EquipChangeItem.h"

#include "model/equipment/EquipChange.h"
#include "model/equipment/EquipmentEntry.h"
#include "model/equipment/Rarity.h"
#include "model/equipment/Zodiac.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/bag/BagMgr.h"

namespace wl {

WL_ELEMENT(EquipChangeItem);

namespace {

Resource DescribePiece(int id)
{
    // The count field carries the grade step here, not a number of pieces.
    return {DataType::Zodiac, Zodiac::GetKey(id), double(Zodiac::GetGradeEx(id))};
}

} // namespace

void EquipChangeItem::Bind(Layout& layout)
{
    _Card = layout["."];
    _Picture = layout["Item"];
    _RankBox = layout["RankBox"];
    _Rank = layout["RankBox/Rank"];
    _Entrance = layout["Entrance"];
    layout.OnClick(".", &EquipChangeItem::OnClick);
    layout.OnClick("Item", &EquipChangeItem::Click_Item);
}

void EquipChangeItem::OnEnable()
{
    _Entrance->Restart();
}

void EquipChangeItem::SetItem(DataType dataType, int dataKey)
{
    const bool isZodiac = dataType == DataType::Zodiac;
    _DataKey = dataKey;
    _Offer = isZodiac ? DescribePiece(dataKey) : Resource(dataType, dataKey);

    const int grade = Rarity::GradeOf(_Offer);
    _Card->SetSprite(Format("equip_change_box_{0}", grade));
    _Picture->SetItem(_Offer);
    // Clears the amount, which for a zodiac piece would be its grade step.
    _Picture->SetAmount("");
    _RankBox->SetSprite(Format("sub_box_label0{0}", grade));
    _Rank->SetText(Rarity::Describe(_Offer));
    SetPending(true);
}

void EquipChangeItem::SetPending(bool pending)
{
    _Pending = pending;
    SetActive(pending);
}

void EquipChangeItem::OnClick()
{
    PlayClick();
    // The offer ends before the equipping starts, so the card is gone even if Equip() fails, and
    // the prompt no longer reports this piece as pending meanwhile.
    SetPending(false);
    Equip();
}

bool EquipChangeItem::Equip() const
{
    const DataType dataType = _Offer.GetDataType();
    // The id goes along with the kind noted at the time of the offer.
    if (dataType == DataType::Zodiac)
        return EquipChange::AcceptZodiac(_DataKey, _Offer.GetDataKey());

    const std::optional<int> slot = EquipmentEntry(dataType, _DataKey).Equip();
    if (!slot)
        return false;
    // An artifact's slot is passed on to the bag, while for a rod redrawing the list is enough.
    if (dataType == DataType::Artifact)
        BagMgr::Instance().EquipArtifact(*slot);
    else
        BagMgr::Instance().SetFishingRod(false);
    return true;
}

void EquipChangeItem::Click_Item()
{
    // A piece still held is described afresh, so the tooltip shows its present grade step;
    // otherwise the stored offer has to do.
    const bool isHeldPiece =
        _Offer.GetDataType() == DataType::Zodiac && EquipChange::IsStillHeld(_DataKey, _Offer.GetDataKey());
    ToolTipMgr::ShowAt(_Picture->GetNode(), isHeldPiece ? DescribePiece(_DataKey) : _Offer);
}

} // namespace wl
