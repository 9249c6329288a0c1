/// The steps that play the world outside: the server's operator, other players, and a network that fails.
#include "backend/Backend.h"
#include "backend/game/Rankings.h"
#include "engine/Application.h"
#include "engine/net/Network.h"
#include "model/core/DataType.h"
#include "model/core/PrefsMgr.h"
#include "playtest/Tour.h"

namespace wl::playtest {
namespace {

WL_ENUM(Fault, none, delay, drop, lose, silence, garble)

/// Sees every request and socket of this launch start, and spoils those whose address or body holds a text. It also
/// sees the pages that the game asks the system to open.
struct Wiretap : Tracked {
    Wiretap()
    {
        Network::SetFaultHook([this](std::string_view url, std::string_view body) {
            _Addresses.emplace_back(url);
            const bool hit = url.find(_Target) != url.npos || body.find(_Target) != body.npos;
            return hit ? _Fault : NetFault();
        });
        Application::_OnOpenURL.Connect(*this, [this](const std::string& url) { _Pages.push_back(url); });
    }

    std::vector<std::string> _Addresses;
    std::vector<std::string> _Pages;
    std::string _Target;
    NetFault _Fault;
};

/// Made on first use, so that only a tour that asks pays for it.
Wiretap& GetWiretap()
{
    static Wiretap wiretap;
    return wiretap;
}

NetFault::Kind KindOf(Fault fault)
{
    switch (fault) {
    case Fault::drop: return NetFault::Kind::Drop;
    case Fault::lose: return NetFault::Kind::LoseAnswer;
    case Fault::silence: return NetFault::Kind::Silence;
    case Fault::garble: return NetFault::Kind::Garble;
    default: return NetFault::Kind::None;
    }
}

void SetFault(Session&, Words& words)
{
    const auto fault = words.Enum<Fault>();
    Wiretap& wiretap = GetWiretap();
    wiretap._Fault = {KindOf(fault), fault == Fault::delay ? words.Duration() : 0};
    wiretap._Target = words.AtEnd() ? "" : words.Text();
    if (fault == Fault::drop && wiretap._Target.empty())
        Network::DropSockets();
}

void SetStatus(Session& session, Words& words)
{
    backend::ServerStatus status;
    if (words.Skip("version"))
        status._Version = words.Int();
    status._Maintenance = words.Skip("maintenance");
    session.Server().SetStatus(status);
}

void SendMail(Session& session, Words& words)
{
    const std::string text = words.Text();
    const std::string type(NameOf(words.Enum<DataType>()));
    const int key = words.Int();
    const auto amount = static_cast<std::int64_t>(words.Number());
    session.Server().SendMail(session.Account(),
                              {text, session.GetClock().Now() + words.Duration(), type, key, amount});
}

void AddRival(Session& session, Words& words)
{
    backend::Backend& server = session.Server();
    const backend::AccountID rival = server.CreatePlayer(Session::Country, words.Text())._Account;
    server.WriteRow(rival, "T_Accumulate",
                    Json::Object({{"AccumulateKey", "StageClear"}, {"AccumulateValue", words.Int()}}));
    const int score = words.Int();
    for (const char* game : backend::rankings::BattleGames)
        server.WriteRow(rival, "T_Player", Json::Object({{game, score}}));
}

void Publish(Session& session, int channel, const Json& message)
{
    session.Server().Say(PrefsMgr::GetCountry() + std::to_string(channel), message);
    Network::ExpectSocketTraffic();
    session.Frame();
}

const Step fault("fault", SetFault, Step::Prepares);
const Step status("status", SetStatus, Step::Prepares);
const Step mail("mail", SendMail, Step::Prepares);
const Step rival("rival", AddRival, Step::Prepares);

/// `say NAME TEXT [rank N]`: a line from another player, who stands first in the ranking unless told. Each speaker
/// keeps one portrait of the profile table's, picked from the name.
const Step say("say", [](Session& session, Words& words) {
    constexpr int Portraits = 17;
    const std::string name = words.Text();
    const std::string line = words.Text();
    const int rank = words.Skip("rank") ? words.Int() : 1;
    int profile = 0;
    for (const unsigned char letter : name)
        profile = (profile + letter) % Portraits;
    Publish(
        session, PrefsMgr::GetChannel(),
        Json::Object(
            {{"type", "chat"}, {"ID", name}, {"Rank", rank}, {"name", name}, {"chat", line}, {"profile", profile}}));
});

const Step board("board", [](Session& session, Words& words) {
    constexpr int BoardChannel = 99;
    Publish(session, BoardChannel,
            Json::Object({{"type", "board"},
                          {"boardName", words.Text()},
                          {"boardIDX", words.Text()},
                          {"boardValue", Json::Array({words.Int(), words.Int()})}}));
});

const Value requests("requests", [](Session&, Words& words) {
    const std::string part = words.Text();
    return std::ranges::count_if(GetWiretap()._Addresses,
                                 [&](const std::string& url) { return url.find(part) != url.npos; });
});

const Value opened("opened", [](Session&, Words& words) {
    const std::string part = words.Text();
    return std::ranges::count_if(GetWiretap()._Pages,
                                 [&](const std::string& url) { return url.find(part) != url.npos; });
});

} // namespace
} // namespace wl::playtest
