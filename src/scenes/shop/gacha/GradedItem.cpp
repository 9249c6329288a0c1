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
    _TopTag = layout["TopTag"];
    _TopTagBox = layout["TopTagBox"];
    _TopRarity = layout["TopRarity"];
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
    const bool tagged = showRarity && rarity && reward.GetDataType() != DataType::Zodiac;
    // A guardian has no stars, and its figure stands on the cell's foot: its rank takes the top, as in the collection.
    const bool onTop = reward.GetDataType() == DataType::Guardian;
    _Tag->SetActive(tagged && !onTop);
    _TopTag->SetActive(tagged && onTop);
    _Cell->KeepClear(&*_TopTag, &_Tag->GetNode());
    if (!tagged)
        return;
    const std::string plate = fmt::format("sub_box_label0{}", rarity->_Grade);
    if (onTop) {
        _TopTagBox->SetSprite(plate);
        _TopRarity->SetText(CSVMgr::GetString("Guardian_Grade", reward.GetDataKey()));
    } else {
        _Tag->SetSprite(plate);
        _Rarity->SetText(NameOf(static_cast<RareType>(rarity->_Grade)));
    }
}

} // namespace wl
