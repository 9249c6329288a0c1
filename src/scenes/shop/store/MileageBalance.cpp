/*
 * Shows the icon and amount of Item::Mileage, with a tooltip on a tap; it works like ItemBalance
 * with the item fixed.
 */
#include "scenes/shop/store/MileageBalance.h"

#include "model/core/Item.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(MileageBalance);

void MileageBalance::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _Amount = layout["Amount"];
    layout.OnClick(".", [this] { ToolTipMgr::ShowAt(_Icon->GetNode(), {DataType::Item, Item::Mileage}); });
}

void MileageBalance::Awake()
{
    _Icon->SetPicture(Item::GetTexture(Item::Mileage));
    // The amount is written only in ChangeItem26, which this listener ties to the mileage.
    Item::AddListener(Item::Mileage, *this, &MileageBalance::ChangeItem26);
}

void MileageBalance::ChangeItem26()
{
    _Amount->SetText(Format("{0:n0}", Item::GetValue(Item::Mileage)));
}

} // namespace wl
