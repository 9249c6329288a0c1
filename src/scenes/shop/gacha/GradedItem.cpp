#include "scenes/shop/gacha/GradedItem.h"

#include "model/core/RareType.h"
#include "model/equipment/Rarity.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(GradedItem);

void GradedItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    _Tag = layout["Tag"];
    _Rarity = layout["Rarity"];
    _TagAtFoot = _Tag->GetNode().GetPlacement();
}

void GradedItem::SetItem(const Resource& reward, bool showRarity)
{
    _Cell->SetItem(reward, "x{0}");
    if (reward.GetDataValue() <= 1)
        _Cell->SetAmount("");

    // The cell itself tags a zodiac piece.
    if (!showRarity)
        _Cell->SetStars(0);
    const std::optional<Rarity> rarity = Rarity::Of(reward);
    _Tag->SetActive(showRarity && rarity && reward.GetDataType() != DataType::Zodiac);
    // A guardian has no stars, and its figure stands on the cell's foot: its rank takes the top, as in the collection.
    const bool onTop = reward.GetDataType() == DataType::Guardian;
    Placement at = _TagAtFoot;
    // The top corners are rounder than the foot band's: the tag stands a little further in, clear of their curve.
    if (onTop) {
        constexpr float cornerInset = 3;
        at._Top = at._Bottom.value_or(0) + cornerInset;
        at._Bottom.reset();
        at._Left = at._Left.value_or(0) + cornerInset;
    }
    _Tag->GetNode().SetPlacement(at);
    _Cell->KeepClear(onTop ? &_Tag->GetNode() : nullptr, onTop ? nullptr : &_Tag->GetNode());
    if (!_Tag->IsActive())
        return;
    _Tag->SetSprite(fmt::format("sub_box_label0{}", rarity->_Grade));
    if (reward.GetDataType() == DataType::Guardian)
        _Rarity->SetText(CSVMgr::GetString("Guardian_Grade", reward.GetDataKey()));
    else
        _Rarity->SetText(NameOf(static_cast<RareType>(rarity->_Grade)));
}

} // namespace wl
