// The queue's controls and the sign-in chain. The direct queries are in NetworkQueries.cpp.
#include "model/online/NetworkMgr.h"

#include "engine/Application.h"
#include "model/core/EventMission.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/GrantJournal.h"
#include "model/online/HomeData.h"
#include "model/online/OrvekMgr.h"
#include "model/online/RequestQueue.h"
#include "model/online/RequestSender.h"
#include "model/online/UnsentWrites.h"
#include "model/online/WireRow.h"

namespace wl {
namespace {

// A local notification for a player who stays away. _Delay is in seconds: 86400 is 24 times 3600.
struct LoginReminder {
    int _ID;
    const char* _Title;
    const char* _Text;
    int _Delay;
};

constexpr LoginReminder LoginReminders[] = {
    {LocalPush::After24H, "LocalPush_Title_24H", "LocalPush_Desc_24H", 86400},
    {LocalPush::After48H, "LocalPush_Title_48H", "LocalPush_Desc_48H", 172800},
};

// Runs after each home answer, so both delays start again from the latest one.
void RenewLoginReminders()
{
    for (const LoginReminder& reminder : LoginReminders)
        OrvekMgr::LocalPushRemove(reminder._ID);
    for (const LoginReminder& reminder : LoginReminders)
        OrvekMgr::LocalPushAdd(reminder._ID, reminder._Title, reminder._Text, reminder._Delay);
}

void TimeReceive(const Json& data)
{
    SystemMgr::SetTimestamp(data["tServer"].AsString());
}

// The state is filled before anything that reads it, and _OnHome is emitted after the event
// missions are checked. If HomeData::Load throws, none of the later steps run, so listeners never
// hear of a home that failed to load.
void HomeGetReceive(const Json& data)
{
    HomeData::Load(data);
    SystemMgr::PlayTimeCheck(true);
    EventMission::CheckEventMission(Stat::None);
    NetworkMgr::_OnHome.Emit();
    RenewLoginReminders();
}

void HomeGet()
{
    RequestQueue::Add(
        {._Kind = Request::Kind::Query, ._Url = "home/get", ._Tag = "Home", ._OnFinished = HomeGetReceive});
}

// The order matters. Writes left from before are put back first, because GrantJournal::Resume asks
// the queue whether it has writes to decide if its own copy is out of date. HomeGet is its
// continuation, so the home query is queued only after the journal has added its writes, or at
// once if it has none to add.
void LoginReceive(const Json& data)
{
    Player::SetToken(WireRow::FromJson(data).Text("accessToken"));
    TimeReceive(data);
    RequestQueue::ResumeWrites(PrefsMgr::GetLoginID());
    UnsentWrites::Resume();
    GrantJournal::Resume(HomeGet);
}

void Login()
{
    const Json registerInfo = Json::Object({{"store", ConfigMgr::GetMarket()},
                                            {"platform", ConfigMgr::GetPlatform()},
                                            {"lang", ConfigMgr::GetLanguage(PrefsMgr::GetLanguage())},
                                            {"nation", PrefsMgr::GetCountry()},
                                            {"uuid", Application::GetDeviceID()}});
    // The platform's token proves that the player is who the id says, as it did for the account check.
    const Json body = Json::Object({{"socialProvider", PrefsMgr::GetLoginType()},
                                    {"socialId", PrefsMgr::GetLoginID()},
                                    {"registerInfo", registerInfo},
                                    {"Authorization", OrvekMgr::GetAuthorization()}});
    RequestQueue::Add({Request::Kind::Account, "account/login", "Login", body, LoginReceive});
}

// Sending stops and both the queue and the kept writes are dropped before _OnOut is emitted, so
// its listeners start with nothing pending for the account that has left.
void OutReceive(const Json&)
{
    NetworkMgr::StopPost();
    RequestQueue::Clear();
    UnsentWrites::Forget();
    NetworkMgr::_OnOut.Emit();
}

} // namespace

void NetworkMgr::StartPost()
{
    // Whatever was queued before is lost, so requests must be added after StartPost.
    RequestQueue::Clear();
    RequestSender::Instance().StartPost();
}

void NetworkMgr::StopPost()
{
    // Find gives null when there is no sender, and then there is nothing to stop.
    if (RequestSender* sender = RequestSender::Find())
        sender->StopPost();
}

// Without a sender `then` runs at once, before Drain returns, so a caller must be ready for it by
// the time of the call.
void NetworkMgr::Drain(Action then)
{
    if (RequestSender* sender = RequestSender::Find())
        sender->Drain(std::move(then));
    else
        then();
}

void NetworkMgr::AfterStored(Action then)
{
    RequestQueue::AfterStored(std::move(then));
}

void NetworkMgr::Version()
{
    Application::OpenURL(ConfigMgr::GetStore());
    SystemMgr::Quit();
}

void NetworkMgr::Time()
{
    RequestQueue::Add(
        {._Kind = Request::Kind::Account, ._Url = "account/syncTime", ._Tag = "Time", ._OnFinished = TimeReceive});
}

// Starts the sign-in chain: the account check, the promotion, Login, the resumed writes and at
// last the home query. Each step is started from the callback of the one before.
void NetworkMgr::TokenCheck()
{
    const Json body = Json::Object({{"Authorization", OrvekMgr::GetAuthorization()},
                                    {"AppID", Application::Identifier},
                                    {"DID", OrvekMgr::GetDID()},
                                    {"PlayerID", PrefsMgr::GetLoginID()}});
    RequestQueue::Add({Request::Kind::Account, "account/authSocial", "TokenCheck", body,
                       [](const Json&) { OrvekMgr::ShowPromotion(true, Login); }});
}

// Queued as a write like any other. OutReceive clears up only once the server has accepted it; on
// a refusal the caller's action runs instead.
void NetworkMgr::Out(Action refused)
{
    RequestQueue::Add({._Kind = Request::Kind::Write,
                       ._Url = "legacy/Out",
                       ._Tag = "Out",
                       ._OnFinished = OutReceive,
                       ._OnRefused = std::move(refused)});
}

} // namespace wl
