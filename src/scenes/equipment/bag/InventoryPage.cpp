/*
 * Copies the resources of the chosen tab into one vector, from which the list's tiles take theirs
 * by row number. A tile keeps its own copy of the resource and asks it for the current count in
 * Update, rewriting the label only when that count has changed. The page takes no further part
 * until a tab is chosen or it is reset.
 */
#include "scenes/equipment/bag/InventoryPage.h"

#include "model/core/Element.h"
#include "model/core/Item.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/crafting/SyntheticMgr.h"

namespace wl {

WL_ELEMENT(InventoryPage);
WL_ELEMENT(InventoryItem);

namespace {

std::string DescribeAmount(const Resource& thing, double amount)
{
    // The cases below are keys of items alone. Another data type could use the same numbers, so it
    // leaves before the switch.
    if (thing.GetDataType() != DataType::Item)
        return SystemMgr::GetDoubleString(amount, true);
    switch (thing.GetDataKey()) {
    case Item::FreeDia:
    case Item::Dia:
    case Item::Emerald:
    case Item::Mileage: return ToText(amount);
    case Item::FireStone:
    case Item::WaterStone:
    case Item::WindStone:
    case Item::LandStone: return SystemMgr::GetDoubleString(amount, false);
    default: return SystemMgr::GetDoubleString(amount, true);
    }
}

} // namespace

void InventoryPage::Bind(Layout& layout)
{
    _List = layout["List"];
    _Tabs = layout["Kinds"];
    _RecipeKey = layout["RecipeKey"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        InventorySelect(tab);
    };
}

void InventoryPage::InventorySelect(int tab)
{
    // Replaced before SetList, since a tile reads its row with a bounds-checked `at`, which throws
    // past the end.
    _ResourceList = tab == Costs ? Item::GetResource(ItemType::cost) : Element::GetResource();
    _Tabs->Select(tab);
    _RecipeKey->SetActive(tab == Elements);
    _List->SetList(static_cast<int>(_ResourceList.size()));
}

void InventoryItem::Bind(Layout& layout)
{
    _Texture = layout["Picture"];
    _Name = layout["Name"];
    _Amount = layout["Amount"];
    _RecipeMark = layout["Recipe"];
    layout.OnClick(".", &InventoryItem::OnClick);
}

void InventoryItem::SetScreen()
{
    _Resource = GetNode().FindAbove<InventoryPage>()->GetResource(_Num);
    _Texture->SetPicture(_Resource.GetTexture());
    _Name->SetText(_Resource.GetName());
    _RecipeMark->SetActive(_Resource.CheckSynthetic());
    // A tile may be drawn again for another resource: if both counts are 5, the count alone shows
    // no change, yet the text may be formatted differently. Forgetting the last count makes Update
    // write it.
    _Drawn.Forget();
    Update();
}

void InventoryItem::Update()
{
    if (const double amount = _Resource.GetCnt(); _Drawn.ChangesTo(amount))
        _Amount->SetText(DescribeAmount(_Resource, amount));
}

void InventoryItem::OnClick()
{
    PlayClick();
    if (_Resource.CheckSynthetic())
        SyntheticMgr::Instance().Show(_Resource);
    else
        ToolTipMgr::Instance().Show(GetNode().ScreenPosition(), _Resource);
}

} // namespace wl
