/*
 * Fills a gold pill and an experience pill with what a stage yields in one idle minute. Binding
 * looks up each pill's parts once and makes a click on it show the item's tooltip, so `SetStage`
 * only has to redraw.
 */
#include "scenes/stage/lists/IdleIncome.h"

#include "model/core/Item.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(IdleIncome);

void IdleIncome::Bind(Layout& layout)
{
    _Gold = BindRate(layout, "Gold", Item::Gold);
    _Exp = BindRate(layout, "Exp", Item::Exp);
}

IdleIncome::Rate IdleIncome::BindRate(Layout& layout, std::string_view name, int item)
{
    const Layout pill = layout.In(name);
    Rate rate{pill["Icon"], pill["Amount"]};
    // Captures by value, since `rate` and `item` are gone when the click comes.
    layout.OnClick(name, [=] { ToolTipMgr::ShowAt(rate._Icon->GetNode(), Resource(DataType::Item, item)); });
    return rate;
}

void IdleIncome::SetStage(int stage)
{
    _Gold.Draw(Item::Gold, Stage::GetAutoGold(stage, 1));
    _Exp.Draw(Item::Exp, Stage::GetAutoEXP(stage, 1));
}

void IdleIncome::Rate::Draw(int item, double amount) const
{
    _Icon->SetPicture(Item::GetTexture(item));
    _Amount->SetText(CSVMgr::GetString("PerMinute", SystemMgr::GetDoubleString(amount, true)));
}

} // namespace wl
