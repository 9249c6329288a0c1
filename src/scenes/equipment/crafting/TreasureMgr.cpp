/*
 * Drives the treasure crafting popup around one number, _EnableCnt, the count of pieces to make.
 * Show() sets the treasure and a starting count, the buttons only change the count, and Update()
 * turns it into text and button looks, so no click handler redraws anything itself. Click_Make()
 * hands treasure and count to Crafting and then starts over from the least count.
 */
#include "scenes/equipment/crafting/TreasureMgr.h"

#include "model/equipment/Crafting.h"
#include "model/equipment/Treasure.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/crafting/RecipeView.h"

namespace wl {

WL_ELEMENT(TreasureMgr);

void TreasureMgr::Bind(Layout& layout)
{
    _Recipe = layout["Recipe"];
    _Quantity = layout["Recipe/Quantity"];
    _Make = layout["Make"];
    layout.OnClick("Make", &TreasureMgr::Click_Make);
    layout.OnClick("Recipe/Min", &TreasureMgr::Click_Min);
    layout.OnClick("Recipe/Max", &TreasureMgr::Click_Max);
    HoldRepeat::Bind(layout, "Recipe/Plus", [this] { return StepPlus(); });
    HoldRepeat::Bind(layout, "Recipe/Minus", [this] { return StepMinus(); });
}

void TreasureMgr::Show(const Resource& treasure)
{
    _Treasure = treasure;
    _EnableCnt = GetLeast();
    _Recipe->SetRecipe(treasure);
    Open();
    // Comes after Open(), since Update() returns at once while the popup is inactive.
    Update();
}

void TreasureMgr::Update()
{
    if (!isActive())
        return;
    _Recipe->SetCount(_EnableCnt);
    // With a count of 0 the amounts are still those for one piece, so the player sees what is
    // lacking.
    _Recipe->SetAmounts("{0}/{1}", std::max(_EnableCnt, 1), "Count_HaveNeed");
    _Quantity->SetText(CSVMgr::GetString("Quantity_Count", Treasure::GetValue(_Treasure.GetDataKey())));
    SetLook(*_Make, ButtonLook::reward, _EnableCnt > 0);
}

int TreasureMgr::GetLeast() const
{
    // Gives 1 if at least one piece can be made and 0 if none can: 7 makes 1, 0 stays 0.
    return std::min(_Treasure.GetEnableCnt(), 1);
}

bool TreasureMgr::StepPlus()
{
    PlayClick();
    if (_EnableCnt >= _Treasure.GetEnableCnt()) {
        Notice::ToastKey("NotEnoughElement");
        return false;
    }
    ++_EnableCnt;
    return true;
}

bool TreasureMgr::StepMinus()
{
    PlayClick();
    // Also stops at 0, so the count cannot go negative when nothing can be made.
    if (_EnableCnt <= 1)
        return false;
    --_EnableCnt;
    return true;
}

void TreasureMgr::Click_Min()
{
    PlayClick();
    _EnableCnt = GetLeast();
}

void TreasureMgr::Click_Max()
{
    PlayClick();
    _EnableCnt = _Treasure.GetEnableCnt();
}

void TreasureMgr::Click_Make()
{
    PlayClick();
    if (Crafting::MakeTreasure(_Treasure, _EnableCnt)) {
        _Recipe->Celebrate();
        BagMgr::Instance().TabSelect(BagTab::Treasure);
    }
    // Runs after success and failure alike, and asks anew what can still be made.
    _EnableCnt = GetLeast();
}

} // namespace wl
