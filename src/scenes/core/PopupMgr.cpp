#include "scenes/core/PopupMgr.h"

#include "engine/input/Input.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "scenes/core/dialogs/QuitMgr.h"

namespace wl {

WL_ELEMENT(PopupMgr);

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& object)
{
    if (std::ranges::find(list, &object, &Ref<T>::Get) == list.end())
        list.emplace_back(object);
}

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
    return _Due.empty() && !(_InTurn && _InTurn->isActive());
}

void PopupMgr::TakeTurn()
{
    while (!(_InTurn && _InTurn->isActive()) && !_Due.empty()) {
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

void PopupMgr::ClearPopup()
{
    for (int i = PopupCnt() - 1; i >= 0; --i)
        if (i < PopupCnt())
            _PopupList[i]->Click_Close();
    _PopupList.clear();
}

void PopupMgr::Awake()
{
    SystemMgr::_OnRestart.Connect(*this, [] {
        _Due.clear();
        ClearPopup();
    });
}

void PopupMgr::Update()
{
    TakeTurn();
    if (!Input::BackPressed())
        return;
    if (PopupCnt() > 0)
        _PopupList.back()->Click_Close();
    else if (CSVMgr::HasString(QuitMgr::Question))
        QuitMgr::Instance().Show();
}

} // namespace wl
