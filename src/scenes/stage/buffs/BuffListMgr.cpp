/*
 * Lists the active buffs in a popup, whose rows look up their key by row number in a saved copy of
 * the list. `SetScroll` renews that copy and the row count together, so that no row number outruns
 * the list.
 */
#include "scenes/stage/buffs/BuffListMgr.h"

#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BuffListMgr);
WL_ELEMENT(BuffListItem);

namespace {

constexpr int TimeUnits = 3;

} // namespace

void BuffListMgr::Show()
{
    _BuffList = Buff::GetBuff();
    Open([this] { SetScroll(); });
}

void BuffListMgr::Update()
{
    if (IsOpen() && _BuffList != Buff::GetBuff())
        SetScroll();
}

void BuffListMgr::SetScroll()
{
    _BuffList = Buff::GetBuff();
    ScrollSet(0, static_cast<int>(_BuffList.size()), true);
}

void BuffListItem::Bind(Layout& layout)
{
    BindBuff(layout);
    _TimeLeft = layout["TimeLeft"];
}

void BuffListItem::SetScreen()
{
    SetBuff(BuffListMgr::Instance().GetBuff(_Num));
    // Fills in the time at once, for the key just set.
    Update();
}

void BuffListItem::Update()
{
    _TimeLeft->SetText(GetBuffTimeText(_BuffKey, TimeUnits));
}

} // namespace wl
