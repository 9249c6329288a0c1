/*
 * Lets the player choose between rolling back level or grade, previews what comes back, and
 * carries it out after a confirmation. Show sets the piece before it selects a tab, since the
 * returns are worked out from both. Taps on a tab pass the check in Click_Tab first, while Show
 * calls Tab_Select directly.
 */
#include "scenes/equipment/zodiac/ZodiacResetMgr.h"

#include "model/core/Cost.h"
#include "model/equipment/Zodiac.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/prompt/EquipChangeMgr.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"

namespace wl {

WL_ELEMENT(ZodiacResetMgr);

void ZodiacResetMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    // The tab's index is cast to ZodiacReset, so the strip must keep the order of that enum.
    _Tabs->_OnTab = [this](int tab) { Click_Tab(static_cast<ZodiacReset>(tab)); };
    _Explanation = layout["Explanation"];
    _Price = layout["Reset"];
    _ZodiacItem = layout["Piece"];
    _ZodiacResetItem = layout.All("Return");
    _Refund = layout["Refund"];
    layout.OnClick("Reset", &ZodiacResetMgr::Click_Reset);
}

void ZodiacResetMgr::Show(int id)
{
    _Piece = ZodiacPiece(id);
    _ZodiacItem->SetItem(id);
    _Price->SetPrice(Cost::GetCost(Cost::ZodiacReset));
    // Level goes first if possible. Grade is then taken unchecked, so the caller should offer only
    // a piece that can be reset in one way or the other, as the enchant screen does.
    Tab_Select(_Piece.CanReset(ZodiacReset::Level) ? ZodiacReset::Level : ZodiacReset::Grade);
    Open();
}

void ZodiacResetMgr::Tab_Select(ZodiacReset tab)
{
    // Set before the returns are listed, because Set_ReturnItem reads it.
    _Tab = tab;
    _Tabs->Select(ToInt(tab));
    _Explanation->SetKey(tab == ZodiacReset::Level ? "Rollback_Zodiac03" : "Rollback_Zodiac04");
    Set_ReturnItem();
}

void ZodiacResetMgr::Set_ReturnItem()
{
    // Clears everything first, as the other tab may have filled more cells than this one will.
    for (const Ref<ZodiacSlotItem>& cell : _ZodiacResetItem)
        cell->SetActive(false);
    _Refund->SetActive(false);

    int pieces = 0;
    for (const Resource& row : _Piece.GetReturns(_Tab)) {
        if (row.GetDataType() != DataType::Zodiac) {
            _Refund->SetActive(true);
            _Refund->SetItem(row);
            _Refund->SetAmount(Format("x {0}", SystemMgr::GetDoubleString(row.GetDataValue(), true)));
            continue;
        }
        // Counts zodiac rows only, so other rows leave no gap: piece, currency, piece fills cells
        // 0 and 1 and the refund. `at` throws if there are more pieces than cells.
        ZodiacSlotItem& cell = *_ZodiacResetItem.at(pieces++);
        cell.SetActive(true);
        // For a zodiac row the value is the step. The count of generic pieces therefore comes from
        // the piece, and other kinds are shown unenchanted.
        cell.SetKind(row.GetDataKey(), static_cast<int>(row.GetDataValue()),
                     Zodiac::IsGeneric(row.GetDataKey()) ? Format("x {0}", _Piece.GetReset()) : "+0");
    }
}

void ZodiacResetMgr::Click_Tab(ZodiacReset tab)
{
    PlayClick();
    if (_Piece.CanReset(tab))
        Tab_Select(tab);
    else
        Notice::ToastKey(tab == ZodiacReset::Level ? "NotRollback01" : "NotRollback02");
}

void ZodiacResetMgr::Click_Reset()
{
    PlayClick();
    const double price = Cost::GetCost(Cost::ZodiacReset).GetDataValue();
    Notice::TwoButton({}, WhileAlive(*this, [this] { Reset(); }), "Rollback_Zodiac05",
                      CSVMgr::GetString("Rollback_Zodiac06", price), "cancel", "Accept");
}

void ZodiacResetMgr::Reset()
{
    const auto granted = _Piece.Reset(_Tab);
    // An empty result means that nothing was reset, so the popups stay as they are.
    if (!granted)
        return;
    // The piece is dropped from the change prompt before the bag is redrawn, and the reward is
    // shown last, after the popups have been cleared.
    EquipChangeMgr::Instance().DropZodiac(_Piece.GetID());
    PopupMgr::ClearPopup();
    BagMgr::Instance().SetZodiac();
    Notice::Reward(*granted);
}

} // namespace wl
