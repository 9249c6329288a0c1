/*
 * Makes or breaks down one resource in a chosen number, with a tab for each. Every change of the
 * count goes through SetItem, which keeps the stored count, the recipe's figures and the look of
 * the confirm button in step. Show stores the resource first, because the tab it then selects
 * works out its starting count from it.
 */
#include "scenes/equipment/crafting/SyntheticMgr.h"

#include "model/equipment/Crafting.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/crafting/RecipeView.h"

namespace wl {

WL_ELEMENT(SyntheticMgr);

void SyntheticMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        TabSelect(tab);
    };
    _Recipe = layout["Recipe"];
    _Quantity = layout["Recipe/Quantity"];
    _Confirm = layout["Confirm"];
    _ConfirmCaption = layout["Confirm/Caption"];
    layout.OnClick("Confirm", &SyntheticMgr::Click_Confirm);
    layout.OnClick("Recipe/Min", &SyntheticMgr::Click_Min);
    layout.OnClick("Recipe/Max", &SyntheticMgr::Click_Max);
    HoldRepeat::Bind(layout, "Recipe/Plus", [this] { return StepPlus(); });
    HoldRepeat::Bind(layout, "Recipe/Minus", [this] { return StepMinus(); });
}

void SyntheticMgr::Show(const Resource& element)
{
    _Resource = element;
    _Recipe->SetRecipe(element);
    TabSelect(Synthetic);
    Open();
    Update();
}

void SyntheticMgr::Update()
{
    if (isActive())
        _Quantity->SetText(CSVMgr::GetString("Quantity_Count", SystemMgr::GetDoubleString(_Resource.GetCnt(), true)));
}

void SyntheticMgr::TabSelect(int tab)
{
    _Selected = tab;
    _Tabs->Select(tab);
    _ConfirmCaption->SetKey(tab == Synthetic ? "Synthetic" : "Decomposition");
    // Needs _Selected to be set already, as GetMost depends on the tab.
    SetItem(GetMost());
}

double SyntheticMgr::GetMost() const
{
    // Were the cap 10, ingredients for 12 would give 10 and ingredients for 7 would give 7. When
    // decomposing, the stock held sets the limit instead.
    return std::min(_Selected == Synthetic ? _Resource.GetEnableCnt() : _Resource.GetCnt(), Crafting::MostAtOnce);
}

void SyntheticMgr::SetItem(double count)
{
    _EnableCnt = count;
    _Recipe->SetCount(count);
    // Decomposing passes a need of 0 and spends no ingredients, so its figures show just what is
    // held, never in red.
    if (_Selected == Synthetic)
        _Recipe->SetAmounts("{0} / {1}", count, "Count_HaveNeed");
    else
        _Recipe->SetAmounts("{0}", 0, "Count_Have", false);
    SetLook(*_Confirm, ButtonLook::reward, count > 0);
}

bool SyntheticMgr::StepPlus()
{
    PlayClick();
    // The limit is worked out anew at each step, since the balances can move while the popup is
    // open.
    if (_EnableCnt + 1 > GetMost())
        return false;
    SetItem(_EnableCnt + 1);
    return true;
}

bool SyntheticMgr::StepMinus()
{
    PlayClick();
    if (_EnableCnt <= 0)
        return false;
    // The count is a double: from 0.5 a step ends at 0, not at -0.5.
    SetItem(std::max(_EnableCnt - 1, 0.0));
    return true;
}

void SyntheticMgr::Click_Min()
{
    PlayClick();
    SetItem(0);
}

void SyntheticMgr::Click_Max()
{
    PlayClick();
    SetItem(GetMost());
}

void SyntheticMgr::Click_Confirm()
{
    PlayClick();
    const auto rule = _Selected == Synthetic ? Crafting::Synthesise : Crafting::Decompose;
    if (!rule(_Resource, _EnableCnt))
        return;
    _Recipe->Celebrate();
    // The limit has moved with the balances: with 7 held and 3 broken down, the count becomes 4,
    // if the cap allows it.
    SetItem(GetMost());
}

} // namespace wl
