/*
 * Keeps static lists of weakly tracked screens, which screens join and leave through the Add and
 * Remove calls. Every query that counts a list or looks for its front first drops the entries
 * whose screen has gone, so what it then reads is living. Update drives the rest each frame: it
 * opens the next due screen, moves the sheets' fades on, then handles the back key. A restart
 * empties the queue and closes the open popups.
 */
#include "scenes/core/PopupMgr.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "scenes/core/dialogs/QuitMgr.h"

namespace wl {

WL_ELEMENT(PopupMgr);

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& object)
{
    // Compared by address, so a screen added twice keeps its first place in the order.
    if (std::ranges::find(list, &object, &Ref<T>::Get) == list.end())
        list.emplace_back(object);
}

/// How long a dialog behind another takes to fade out, or back in.
constexpr float SheetFade = 0.15f;

template <class T>
int CountLiving(std::vector<Ref<T>>& list)
{
    std::erase(list, Ref<T>());
    return static_cast<int>(list.size());
}

} // namespace

void PopupMgr::AddPopup(PopupBase& popup)
{
    AddOnce(_PopupList, popup);
}

void PopupMgr::RemovePopup(PopupBase& popup)
{
    std::erase(_PopupList, Ref(popup));
}

int PopupMgr::PopupCnt()
{
    return CountLiving(_PopupList);
}

void PopupMgr::ShowInTurn(PopupBase& screen, Action show)
{
    _Due.push_back({Ref(screen), std::move(show)});
    TakeTurn();
}

bool PopupMgr::IsTurnOver()
{
    // Stays false between two due screens: the first may have closed while the next still waits in
    // the queue.
    return _Due.empty() && !(_InTurn && _InTurn->isActive());
}

void PopupMgr::TakeTurn()
{
    // A `show` that opens nothing leaves `_InTurn` inactive, so the loop goes straight on to the
    // next due screen.
    while (!(_InTurn && _InTurn->isActive()) && !_Due.empty()) {
        // Taken out of the queue before it runs, since `_Show` may itself call ShowInTurn and
        // change the queue.
        const Due due = std::move(_Due.front());
        _Due.pop_front();
        _InTurn = due._Screen;
        if (_InTurn) // Not if its scene has gone.
            due._Show();
    }
}

void PopupMgr::AddSpaceStop(Component& holder)
{
    AddOnce(_SpaceStop, holder);
}

void PopupMgr::RemoveSpaceStop(Component& holder)
{
    std::erase(_SpaceStop, Ref(holder));
}

int PopupMgr::SpaceStopCnt()
{
    return CountLiving(_SpaceStop);
}

void PopupMgr::AddSheet(PopupBase& dialog)
{
    AddOnce(_Sheets, dialog);
    FadeSheets(0);
}

void PopupMgr::RemoveSheet(PopupBase& dialog)
{
    std::erase(_Sheets, Ref(dialog));
    FadeSheets(0);
}

void PopupMgr::AddQuiet(PopupBase& screen)
{
    AddOnce(_Quiet, screen);
}

void PopupMgr::RemoveQuiet(PopupBase& screen)
{
    std::erase(_Quiet, Ref(screen));
}

bool PopupMgr::IsQuiet()
{
    return CountLiving(_Quiet) > 0;
}

namespace {

/// The one drawn last: of the highest layer, and of one layer the one opened last.
PopupBase* Front(std::vector<Ref<PopupBase>>& screens)
{
    CountLiving(screens);
    PopupBase* front = nullptr;
    for (const Ref<PopupBase>& screen : screens)
        if (!front || screen->GetNode().Layer() >= front->GetNode().Layer())
            front = screen.Get();
    return front;
}

} // namespace

PopupBase* PopupMgr::FrontSheet()
{
    return Front(_Sheets);
}

void PopupMgr::AddPaper(PopupBase& screen)
{
    AddOnce(_Papers, screen);
}

void PopupMgr::RemovePaper(PopupBase& screen)
{
    std::erase(_Papers, Ref(screen));
}

PopupBase* PopupMgr::FrontPaper()
{
    return Front(_Papers);
}

std::vector<PopupBase*> PopupMgr::Papers()
{
    CountLiving(_Papers);
    std::vector<PopupBase*> papers;
    papers.reserve(_Papers.size());
    for (const Ref<PopupBase>& screen : _Papers)
        papers.push_back(screen.Get());
    return papers;
}

PopupBase* PopupMgr::FrontPopup()
{
    // PopupCnt drops dead entries first, so `back()` is a living screen.
    return PopupCnt() > 0 ? _PopupList.back().Get() : nullptr;
}

void PopupMgr::FadeSheets(float step)
{
    // A platform's screen over them all leaves none in front.
    const PopupBase* front = Engine::Current().IsCovered() ? nullptr : FrontSheet();
    for (const Ref<PopupBase>& sheet : _Sheets) {
        Node& node = sheet->GetNode();
        if (sheet.Get() == front) {
            node.SetAlpha(std::min(1.0f, node.Alpha() + step));
        } else if (step > 0) {
            node.SetAlpha(std::max(0.0f, node.Alpha() - step));
        }
    }
}

void PopupMgr::ClearPopup()
{
    // Closing one screen may take others off the list, so the count is read again: if closing
    // index 2 of three also removes another, one is left, index 1 is skipped and index 0 is
    // closed.
    for (int i = PopupCnt() - 1; i >= 0; --i)
        if (i < PopupCnt())
            _PopupList[i]->Click_Close();
    _PopupList.clear();
}

void PopupMgr::Awake()
{
    SystemMgr::_OnRestart.Connect(*this, [] {
        // Otherwise Update would open the screens still due after the restart.
        _Due.clear();
        ClearPopup();
    });
}

void PopupMgr::Update()
{
    TakeTurn();
    // Unscaled, so fades run on while game time is slowed or stopped. A frame of 0.03 s gives a
    // step of 0.2, a full fade in five frames.
    FadeSheets(Time::UnscaledDelta() / SheetFade);
    if (!Input::BackPressed())
        return;
    if (PopupCnt() > 0)
        _PopupList.back()->Click_Close();
    else if (CSVMgr::HasString(QuitMgr::Question))
        QuitMgr::Instance().Show();
}

} // namespace wl
