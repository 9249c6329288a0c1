#include "scenes/core/dialogs/Toasts.h"

#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"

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

namespace {

/// Where a toast stands when no dialog is open: over the middle of the water, the grids and the maps, and above the
/// rows of buttons and the tab bar that end the screens.
constexpr float Lane = -240;
/// Clear of a dialog's title, and of the screen's edge.
constexpr float Gap = 12;
/// How far a dialog's title plate stands above its paper.
constexpr float TitleRise = 40;

} // namespace

void ToastMgr::Bind(Layout& layout)
{
    _Label = layout["Message"];
    _Lane = layout["Lane"];
    _Pill = layout["Pill"];
}

void ToastMgr::Awake()
{
    Notice::_OnToast.Connect(*this, &ToastMgr::Show);
}

void ToastMgr::Show(const std::string& message)
{
    Close(false);
    _Label->SetText(message);
    Place();
    _Front.reset();
    OpenFor(Stay);
}

void ToastMgr::Update()
{
    if (!isActive())
        return;
    const Front front{PopupMgr::FrontSheet(), PopupMgr::FrontPopup()};
    if (!_Front)
        _Front = front;
    else if (*_Front != front)
        Close(false); // What it was about has gone, or is behind another screen.
}

void ToastMgr::Place()
{
    const float half = _Pill->Size().y / 2;
    const float screenTop = ScreenHeight / 2 - Gap - half;
    const float screenFoot = -ScreenHeight / 2 + Gap + half;
    float y = Lane;
    const PopupBase* dialog = PopupMgr::FrontSheet();
    if (const Node* sheet = dialog ? dialog->Paper() : nullptr) {
        const float centre = sheet->WorldPosition().y;
        const float above = centre + sheet->Size().y / 2 + TitleRise + Gap + half;
        const float below = centre - sheet->Size().y / 2 - Gap - half;
        if (above <= screenTop)
            y = above;
        else if (below >= screenFoot)
            y = below;
    }
    _Lane->SetPosition({0, y});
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
