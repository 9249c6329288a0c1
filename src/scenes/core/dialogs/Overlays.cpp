/*
 * Connects the busy and loading overlays to the Notice signals that show and hide them. Each
 * connects in Awake and fills in its widgets before it opens.
 */
#include "scenes/core/dialogs/Overlays.h"

#include "model/core/LoadingText.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(WaitingMgr);
WL_ELEMENT(LoadingMgr);

void WaitingMgr::Bind(Layout& layout)
{
    _Indicator = layout["Indicator"];
}

void WaitingMgr::Awake()
{
    Notice::_OnShowWaiting.Connect(*this, &WaitingMgr::Show);
    Notice::_OnHideWaiting.Connect(*this, &WaitingMgr::Hide);
}

void WaitingMgr::Show(bool clear)
{
    // Set on every Show, so a later call can change the indicator while the overlay is already
    // open.
    _Indicator->SetActive(!clear);
    Open();
}

void LoadingMgr::Bind(Layout& layout)
{
    _Tip = layout["Tip"];
}

void LoadingMgr::Awake()
{
    Notice::_OnShowLoading.Connect(*this, &LoadingMgr::Show);
    Notice::_OnHideLoading.Connect(*this, &LoadingMgr::Hide);
    // A restart may come before the stage has had its turn to hide it.
    SystemMgr::_OnRestart.Connect(*this, &LoadingMgr::Hide);
}

void LoadingMgr::Show()
{
    _Tip->SetText(LoadingText::GetText());
    Open();
}

} // namespace wl
