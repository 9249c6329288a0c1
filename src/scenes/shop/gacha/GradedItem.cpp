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
    _Cell->KeepClear(nullptr, &_Tag->GetNode());
    if (!_Tag->IsActive())
        return;
    _Tag->SetSprite(fmt::format("sub_box_label0{}", rarity->_Grade));
    if (reward.GetDataType() == DataType::Guardian)
        _Rarity->SetText(CSVMgr::GetString("Guardian_Grade", reward.GetDataKey()));
    else
        _Rarity->SetText(NameOf(static_cast<RareType>(rarity->_Grade)));
}

} // namespace wl
