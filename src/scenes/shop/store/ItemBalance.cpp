/*
 * Shows the balance of one item, chosen before binding, and redraws the amount through a listener
 * on that item.
 */
#include "scenes/shop/store/ItemBalance.h"

#include "engine/layout/Attributes.h"
#include "model/core/Item.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(ItemBalance);

void ItemBalance::BeforeBind(Attributes& attributes, Layout&)
{
    // The default is set before the attribute is read, so a layout without one shows the mileage.
    _Item = Item::Mileage;
    attributes.Read("item", _Item);
}

void ItemBalance::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _Amount = layout["Amount"];
    layout.OnClick(".", [this] { ToolTipMgr::ShowAt(_Icon->GetNode(), {DataType::Item, _Item}); });
}

void ItemBalance::Awake()
{
    _Icon->SetPicture(Item::GetTexture(_Item));
    // Redraw is the one place that writes the amount, so the display depends on this listener.
    Item::AddListener(_Item, *this, &ItemBalance::Redraw);
}

void ItemBalance::Redraw()
{
    _Amount->SetText(Format("{0:n0}", Item::GetValue(_Item)));
}

} // namespace wl
