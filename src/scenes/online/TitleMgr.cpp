/*
 * Runs the start-up as a chain: server information, asset bundles, the version and maintenance
 * check, tables, products, the server choice, the sign-in and the move to the stage. The loading
 * steps take the next step as a callback, while LoginSuccess and Hide are entered through signals
 * connected in Awake. Status texts and progress are drawn on the same screen along the way.
 */
#include "scenes/online/TitleMgr.h"

#include "model/core/AssetBundles.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/GameData.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/online/Server.h"
#include "model/online/WebSocketMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/online/ServerMgr.h"

namespace wl {

WL_ELEMENT(TitleMgr);

void TitleMgr::Bind(Layout& layout)
{
    _Label = {layout["Progress"], layout["Status"]};
    _Obj = {layout["StatusGroup"], layout["Server"], layout["Server/Mark"]};
    _ProgressBar = layout["Bar"];
    _Logo = layout["Logo"];
    layout.OnClick("Server", &TitleMgr::Click_Server);
}

void TitleMgr::Awake()
{
    // Bundles and game data can share one status line and one bar, because the chain loads them
    // one after the other.
    AssetBundles::_OnStatus.Connect(*this, &TitleMgr::SetLoading);
    AssetBundles::_OnProgress.Connect(*this, &TitleMgr::SetProgressBar);
    GameData::_OnStatus.Connect(*this, &TitleMgr::SetLoading);
    GameData::_OnProgress.Connect(*this, &TitleMgr::SetProgressBar);
    OrvekMgr::_OnLoginSuccess.Connect(*this, &TitleMgr::LoginSuccess);
    NetworkMgr::_OnHome.Connect(*this, &TitleMgr::Hide);
}

void TitleMgr::Start()
{
    SystemMgr::PlayTimeCheck(false);
    Notice::HideWaiting();
    Notice::HideLoading(); // A restart may have overtaken the move to the stage.
    _Logo->SetPicture(ResourceMgr::GetTexture("System", Format("logo{0}", PrefsMgr::GetLanguage())));
    Open([this] { ServerInfo(); });
}

void TitleMgr::ServerInfo()
{
    _Obj.Status->SetActive(true);
    OrvekMgr::CheckPopup();
    StartRoutine(ConfigMgr::LoadServerInfo([this] { AssetBundle(); }));
}

void TitleMgr::AssetBundle()
{
    StartRoutine(AssetBundles::CheckAssetBundle([this] { ServerCheck(); }));
}

void TitleMgr::ServerCheck()
{
    Notice::HideWaiting(); // The bundle download's, which would keep the server box from being ticked.
    // An old version is told first, even during maintenance. Either notice ends the chain here,
    // since only the last branch starts the next step.
    if (SystemMgr::GetVersion() < ConfigMgr::GetVersion())
        Notice::OneButton(NetworkMgr::Version, "Guidance", "VersionCheck", "OK");
    else if (ConfigMgr::GetMaintenance())
        Notice::OneButton(SystemMgr::Quit, "Guidance", "ServerCheck", "OK");
    else
        StartRoutine(GameData::LoadCSV([this] { ProductInfo(); }));
}

void TitleMgr::ProductInfo()
{
    SetLoading("Title_msg_4");
    // The answer may come after a restart has replaced this screen, and WhileAlive keeps it from
    // carrying on the old chain.
    OrvekMgr::LoadProductInfo(WhileAlive(*this, [this] { ServerSelect(); }));
}

void TitleMgr::ServerSelect()
{
    // The choice is read just below, so a later tick would have no effect.
    _Obj.Server->SetActive(false);
    if (PrefsMgr::GetCountry() == PrefsMgr::None) {
        SetLoading("Title_msg_6");
        // With no country stored, the first server's is taken, so that one is set even when the
        // server screen is skipped.
        PrefsMgr::SetCountry(Server::GetKey(0));
    }
    if (_ChooseServer)
        ServerMgr::Instance().Show();
    else
        Login();
}

void TitleMgr::Login()
{
    Notice::ShowWaiting(true);
    SetLoading("Title_msg_5");
    OrvekMgr::SetServerID();
    OrvekMgr::LoginHelper();
}

void TitleMgr::LoginSuccess()
{
    AttributionMgr::FirstEvent();
    AttributionMgr::Event(AttributionToken::SignIn);
    SetLoading("Title_msg_6");
    // The player is reset before the socket and the posts start, so that the reset cannot wipe
    // what they bring in.
    Player::Reset();
    WebSocketMgr::Connect();
    NetworkMgr::StartPost();
    NetworkMgr::TokenCheck();
}

void TitleMgr::Hide()
{
    _Obj.Status->SetActive(false);
    Close(true, [this] { CloseEnd(); });
}

void TitleMgr::CloseEnd()
{
    // A restart under the transition replaces this screen, and the new one's chain must not be cut short.
    AnimationMgr::Instance().Show(AnimationMgr::Cover, WhileAlive(*this, MoveScene));
}

void TitleMgr::MoveScene()
{
    Notice::ShowLoading();
    SystemMgr::MoveScene(SceneName::Stage);
}

void TitleMgr::SetLoading(std::string_view key)
{
    _Label.Status->SetKey(key);
}

void TitleMgr::SetProgressBar(int now, int max)
{
    _Label.Progress->SetText(Format("{0}/{1}", now, max));
    // A max of 0 hides the bar and avoids the division. The cast keeps the fraction: 3 of 4 gives
    // 0.75, where whole numbers would give 0.
    _ProgressBar->SetActive(max != 0);
    _ProgressBar->SetValue(max != 0 ? static_cast<double>(now) / max : 0);
}

void TitleMgr::Click_Server()
{
    PlayClick();
    _ChooseServer = !_ChooseServer;
    _Obj.ServerMark->SetActive(_ChooseServer);
}

} // namespace wl
