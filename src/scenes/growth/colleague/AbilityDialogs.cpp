/*
 * Implements two popups that act on the colleague whose key Show stores in _IDX. One buys the
 * second ability line and then runs the caller's action; the other picks a number of items and
 * spends them on more time. In the second, count changes go through SetExtend, which keeps the
 * number and its labels in step.
 */
#include "scenes/growth/colleague/AbilityDialogs.h"

#include "model/core/Item.h"
#include "model/growth/AbilityRoll.h"
#include "model/growth/ColleagueType.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"

namespace wl {

WL_ELEMENT(AbilityUnlockMgr);
WL_ELEMENT(AbilityExtendMgr);

void AbilityUnlockMgr::Bind(Layout& layout)
{
    _Message = layout["Message"];
    _Price = layout["Unlock"];
    layout.OnClick("Unlock", &AbilityUnlockMgr::Click_Unlock);
}

void AbilityUnlockMgr::Show(int key, Action actionEnd)
{
    _IDX = key;
    _ActionEnd = std::move(actionEnd);
    _Message->SetText(CSVMgr::GetString("Unlock_AbilitySlot_msg", ColleagueType::GetUnlockAbilitySlot(key)));
    _Price->SetPrice(ColleagueType::GetUnlockAbilityCost(key));
    Open();
}

void AbilityUnlockMgr::Click_Unlock()
{
    PlayClick();
    // The caller's action runs inside the purchase callback, before the popup closes. WhileAlive
    // covers a popup that is gone by then.
    AbilityRoll::OpenSecondLine(_IDX, WhileAlive(*this, [this] {
                                    _ActionEnd();
                                    Close();
                                }));
}

void AbilityExtendMgr::Bind(Layout& layout)
{
    _Label = {layout["Count"], layout["Gain"]};
    _Texture = layout["Picture"];
    layout.OnClick("Min", [this] { Click_Count(1); });
    layout.OnClick("Minus", [this] { Click_Count(_ExtendCnt - 1); });
    layout.OnClick("Plus", [this] { Click_Count(_ExtendCnt + 1); });
    // Asks for more than can be held and lets SetExtend cut it down to the balance.
    layout.OnClick("Max", [this] { Click_Count(std::numeric_limits<int>::max()); });
    layout.OnClick("Extend", &AbilityExtendMgr::Click_Extend);
    layout.OnClick("Item", &AbilityExtendMgr::Click_ToolTip);
}

void AbilityExtendMgr::Show(int key)
{
    _IDX = key;
    _Texture->SetPicture(Item::GetTexture(Item::AbilityExtension));
    SetExtend(1);
    Open();
}

void AbilityExtendMgr::SetExtend(int count)
{
    const double balance = Item::GetValue(Item::AbilityExtension);
    // With 5 held, a request for 8 becomes 5, and a request for 0 becomes 1. An empty balance
    // still gives 1, shown as 0/1, so the final say lies with AbilityRoll::Extend. Comparing as
    // doubles before the cast keeps a huge balance from overflowing the int.
    _ExtendCnt = std::max(1, static_cast<int>(std::min<double>(count, balance)));
    _Label.Count->SetText(Format("{0}/{1}", balance, _ExtendCnt));
    _Label.Gain->SetText(CSVMgr::GetString("Ability_time_info_02", _ExtendCnt));
}

void AbilityExtendMgr::Click_Count(int count)
{
    PlayClick();
    SetExtend(count);
}

void AbilityExtendMgr::Click_Extend()
{
    PlayClick();
    if (AbilityRoll::Extend(_IDX, _ExtendCnt))
        Close();
}

void AbilityExtendMgr::Click_ToolTip()
{
    ToolTipMgr::ShowAt(_Texture->GetNode(), {DataType::Item, Item::AbilityExtension});
}

} // namespace wl
