/*
 * Lists every key from `Buff::GetKey` with its full duration, daily count and video button.
 * `SetScreen` fills a row and fetches its `_AD`, which `Update` then polls for the button's look
 * and the click uses to start the video.
 */
#include "scenes/stage/buffs/BuffMgr.h"

#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BuffMgr);
WL_ELEMENT(BuffItem);

void BuffMgr::Show()
{
    Open([this] { SetScroll(); });
}

void BuffMgr::SetScroll()
{
    _BuffList = Buff::GetKey();
    ScrollSet(0, static_cast<int>(_BuffList.size()), true);
}

void BuffItem::Bind(Layout& layout)
{
    BindBuff(layout);
    _Label = {layout["Duration"], layout["AD/Caption"], layout["DailyCount"]};
    _Button = layout["AD"];
    _RedDot = layout["AD/Dot"];
    layout.OnClick("AD", &BuffItem::Click_AD);
}

void BuffItem::SetScreen()
{
    SetBuff(BuffMgr::Instance().GetBuff(_Num));
    _AD = Buff::GetAD(_BuffKey);
    const double duration = Buff::GetTime(_BuffKey);
    // A duration of 0 stands for a buff without end.
    _Label.Duration->SetText(duration == 0 ? CSVMgr::GetString("Unlimited") : SystemMgr::GetTime(duration, 1));
    _Label.DailyCount->SetText(CSVMgr::GetString("DailyUseCount", _AD.GetCnt(), _AD.GetMax()));
    Update();
}

void BuffItem::Update()
{
    const bool watchable = _AD.Check(false);
    _Label.Watch->SetText(watchable ? _AD.GetString() : _AD.GetTime());
    _RedDot->SetActive(watchable);
    SetLook(*_Button, ButtonLook::reward, watchable);
}

void BuffItem::Click_AD()
{
    PlayClick();
    if (!_AD.Check(true))
        return;
    // The callback holds the key rather than the row, and looks the popup up again, so the buff is
    // added even if no popup is found.
    _AD.Use([key = _BuffKey] {
        Buff::AddValue(key);
        if (BuffMgr* screen = BuffMgr::Find())
            screen->ScrollSet(0);
    });
}

} // namespace wl
