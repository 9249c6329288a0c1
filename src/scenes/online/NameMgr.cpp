/*
 * Cleans and checks the typed name, sends it to the server, and takes the intro on when
 * _OnNameStored answers. Click_Accept does not close the popup; Hide does, from that signal.
 */
#include "scenes/online/NameMgr.h"

#include "engine/ui/TextInput.h"
#include "model/core/Player.h"
#include "model/online/AttributionMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/Nickname.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(NameMgr);

void NameMgr::Bind(Layout& layout)
{
    _Input = layout["Input"];
    _Input->SetLimit(Nickname::MaxLength);
    _Input->_OnSubmit = [this] { Click_Accept(); };
    layout.OnClick("Accept", &NameMgr::Click_Accept);
}

void NameMgr::Awake()
{
    NetworkMgr::_OnNameStored.Connect(*this, &NameMgr::Hide);
}

void NameMgr::Show(Action named)
{
    Notice::HideWaiting();
    _Named = std::move(named);
    _Input->SetText(Player::GetName());
    Open([this] { _Input->Focus(); });
}

void NameMgr::Click_Accept()
{
    PlayClick();
    const std::string name = Nickname::Clean(_Input->Text());
    _Input->SetText(name);
    // A name that fails the check stays in the box in its cleaned form, to be corrected.
    if (Nickname::Check(name))
        NetworkMgr::NameCheck(name, false);
}

void NameMgr::Hide(const std::string& name)
{
    // The signal stays connected while the popup is closed, and must not run _Named then.
    if (!IsOpen())
        return;
    AttributionMgr::Event(AttributionToken::Nickname);
    Player::SetName(name);
    Notice::ShowWaiting(true);
    Close();
    _Named();
}

} // namespace wl
