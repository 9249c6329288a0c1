/*
 * Draws an item's picture and an amount, and remembers the item for the tooltip. SetBalance is
 * SetAmount with the amount the player holds.
 */
#include "scenes/growth/colleague/ItemCounter.h"

#include "model/core/Item.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(ItemCounter);

void ItemCounter::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _Amount = layout["Amount"];
    layout.OnClick(".", &ItemCounter::ToolTip_Item);
}

void ItemCounter::SetBalance(int item)
{
    SetAmount(item, Item::GetValue(item));
}

void ItemCounter::SetAmount(int item, std::optional<double> amount)
{
    _Item = item;
    _Icon->SetPicture(Item::GetTexture(item));
    // With nothing left to pay, the price shows a dash and no currency.
    _Icon->SetActive(amount.has_value());
    // An amount of 0 is still an amount and is written as a number. Only a missing one gives the
    // dash.
    _Amount->SetText(amount ? SystemMgr::GetDoubleString(*amount, true) : "-");
}

void ItemCounter::ToolTip_Item()
{
    ToolTipMgr::ShowAt(_Icon->GetNode(), {DataType::Item, _Item});
}

} // namespace wl
