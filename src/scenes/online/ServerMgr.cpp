/*
 * Shows a row per server and keeps the chosen row's number in _Selected, which each ServerItem
 * compares with its own to draw its tick. Confirming stores that row's country first and then
 * resumes TitleMgr's chain.
 */
#include "scenes/online/ServerMgr.h"

#include "model/core/PrefsMgr.h"
#include "model/online/Server.h"
#include "scenes/core/Kit.h"
#include "scenes/online/TitleMgr.h"

namespace wl {

WL_ELEMENT(ServerMgr);
WL_ELEMENT(ServerItem);

void ServerMgr::Show()
{
    Notice::HideWaiting();
    ScrollSet(0, Server::GetCnt(), true);
    Open();
}

void ServerMgr::Click_Close()
{
    PlayClick();
    Close();
    PrefsMgr::SetCountry(Server::GetKey(_Selected));
    TitleMgr::Instance().Login();
}

void ServerMgr::SetSelect(int num)
{
    _Selected = num;
    // The rows are set again so that the one chosen before loses its tick.
    ScrollSet(0);
}

void ServerItem::Bind(Layout& layout)
{
    _Label = layout["Name"];
    _CheckBox = layout["CheckBox"];
    _Chosen = layout["Chosen"];
    layout.OnClick(".", &ServerItem::OnClick);
}

void ServerItem::SetScreen()
{
    const bool chosen = ServerMgr::Instance().GetSelect() == _Num;
    _Label->SetText(Server::GetName(_Num));
    _CheckBox->SetSprite(chosen ? "country_cbox01" : "country_cbox02");
    _Chosen->SetActive(chosen);
}

void ServerItem::OnClick()
{
    PlayClick();
    ServerMgr::Instance().SetSelect(_Num);
}

} // namespace wl
