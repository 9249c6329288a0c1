#include "scenes/core/dialogs/Toasts.h"

#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(ToastMgr);
WL_ELEMENT(GuideToastMgr);
WL_ELEMENT(PowerToastMgr);

void Toast::OpenFor(double seconds)
{
    CancelAllInvokes();
    Invoke("CloseToast", seconds, [this] { Close(); });
    Open();
}

void ToastMgr::Bind(Layout& layout)
{
    _Label = layout["Message"];
}

void ToastMgr::Awake()
{
    Notice::_OnToast.Connect(*this, &ToastMgr::Show);
}

void ToastMgr::Show(const std::string& message)
{
    Close(false);
    _Label->SetText(message);
    OpenFor(Stay);
}

void GuideToastMgr::Bind(Layout& layout)
{
    _Label = layout["Message"];
}

void GuideToastMgr::Awake()
{
    Notice::_OnGuideToast.Connect(*this, &GuideToastMgr::Show);
}

void GuideToastMgr::Show(const std::string& message)
{
    _Label->SetText(message);
    OpenFor(2 * Stay);
}

void PowerToastMgr::Bind(Layout& layout)
{
    _Label.Power = layout["Power"];
    _Label.Change = layout["Change"];
    _LabelTween = layout["Bump"];
}

void PowerToastMgr::Awake()
{
    Notice::_OnPowerToast.Connect(*this, &PowerToastMgr::Show);
}

void PowerToastMgr::Show(double power, double change)
{
    if (isActive())
        _LabelTween->Restart();
    _Label.Power->SetText(SystemMgr::GetDoubleString(power, true));
    _Label.Change->SetColor(change > 0 ? Palette::Buy : Palette::Alert);
    _Label.Change->SetText(Format(change > 0 ? "(+{0})" : "({0})", SystemMgr::GetDoubleString(change, true)));
    OpenFor(Stay);
}

} // namespace wl
