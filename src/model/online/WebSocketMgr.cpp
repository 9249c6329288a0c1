/*
 * Holds one chat connection and turns what it receives into events for listeners. Update drives
 * it: KeepConnected counts down to a reconnect or a ping, then Handle gets the socket's events,
 * joins the channels on opening, passes texts to Message and sets the retry timer on closing.
 * Outgoing messages pass through Send, which drops them while there is no connection.
 */
#include "model/online/WebSocketMgr.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/net/WebSocket.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/online/ConfigMgr.h"

#include <algorithm>
#include <optional>

namespace wl {

namespace {

constexpr double PingSeconds = 600;
/// The wait before the next attempt doubles with each connection that does not last.
constexpr double FirstRetrySeconds = 1;
constexpr double LastRetrySeconds = 30;
constexpr std::string_view Joined = "40100";
constexpr std::string_view Relayed = "40103";

struct Connection {
    explicit Connection(std::string url) : _Socket(std::move(url)) {}

    WebSocket _Socket;
    double _UntilPing = PingSeconds;
    /// Counts down only while the socket is closed.
    std::optional<double> _UntilRetry;
    double _RetrySeconds = FirstRetrySeconds;
};

/// There is one from Connect to DisConnect. Its events end with it.
std::shared_ptr<Connection> connection;

std::string TalkChannel()
{
    return PrefsMgr::GetCountry() + std::to_string(PrefsMgr::GetChannel());
}

std::string BoardChannel()
{
    // The board takes the number 99, so a talk channel with that number would have the same id.
    return PrefsMgr::GetCountry() + "99";
}

void Send(const Json& message)
{
    if (connection)
        connection->_Socket.Send(message.Dump());
}

void SendChannels(const char* type, const std::vector<std::string>& channels)
{
    Send(Json::Object({{"type", type}, {"channelIds", Json::ArrayOf(channels)}}));
}

void Publish(const std::string& channel, const Json& message)
{
    // The outer type is "chat" for board messages too; the type inside `msg` tells the two apart.
    Send(Json::Object({{"type", "chat"}, {"channelId", channel}, {"msg", message}}));
}

void ChatReceive(const Json& data)
{
    if (data["type"] == "chat") {
        // If either number is missing or unreadable the whole message is dropped, so listeners get
        // no made-up value.
        const auto rank = data["Rank"].TryInt();
        const auto profile = data["profile"].TryInt();
        if (rank && profile)
            WebSocketMgr::_OnTalk.Emit(
                {data["ID"].AsString(), *rank, data["name"].AsString(), data["chat"].AsString(), *profile});
    } else if (data["type"] == "board") {
        const auto first = data["boardValue"][0].TryInt();
        const auto second = data["boardValue"][1].TryInt();
        if (first && second)
            WebSocketMgr::_OnBoard.Emit({data["boardIDX"].AsString(), data["boardName"].AsString(), {*first, *second}});
    }
}

void Message(const std::string& text)
{
    const Json message = Json::TryParse(text).value_or(Json());
    const std::string id = message["msgId"].AsString();
    if (id == Relayed) {
        ChatReceive(message["payload"]);
    } else if (id == Joined && PrefsMgr::GetChannelChange()) {
        // Cleared before the event, so that a further join confirmation does not announce the same
        // change again.
        PrefsMgr::SetChannelChange(false);
        WebSocketMgr::_OnChannelChanged.Emit();
    }
}

void Handle(Connection& link, const WebSocket::Event& event)
{
    switch (event._Kind) {
    case WebSocket::Event::Kind::Open:
        link._UntilPing = PingSeconds;
        // Runs after each reconnect as well, with the country and channel that are set by then.
        SendChannels("join", {BoardChannel(), TalkChannel()});
        break;
    case WebSocket::Event::Kind::Message:
        // A message, not the opening, proves that the connection lasts. A server that accepts and
        // closes at once still meets growing waits.
        link._RetrySeconds = FirstRetrySeconds;
        Message(event._Text);
        break;
    case WebSocket::Event::Kind::Error: Log::Warn("The chat is not connected: {}", event._Text); break;
    case WebSocket::Event::Kind::Close:
        // The wait is taken before it doubles, so closes in a row give 1, 2, 4, 8, 16 and then 30
        // seconds, where 32 is capped.
        link._UntilRetry = link._RetrySeconds;
        link._RetrySeconds = std::min(2 * link._RetrySeconds, LastRetrySeconds);
        break;
    }
}

void KeepConnected(Connection& link, double seconds)
{
    if (link._UntilRetry && (*link._UntilRetry -= seconds) <= 0) {
        // Each close allows one attempt; without the reset the next update would connect again.
        // The ping timer runs only while the socket is open.
        link._UntilRetry.reset();
        link._Socket.Connect();
    } else if (link._Socket.IsOpen() && (link._UntilPing -= seconds) <= 0) {
        link._UntilPing = PingSeconds;
        link._Socket.Ping(".");
    }
}

} // namespace

void WebSocketMgr::Connect()
{
    connection = std::make_shared<Connection>(ConfigMgr::GetSocket() + "/Server");
    connection->_Socket.Connect();
}

void WebSocketMgr::DisConnect()
{
    connection.reset();
}

void WebSocketMgr::Update(double seconds)
{
    const std::shared_ptr<Connection> current = connection; // A listener may disconnect.
    if (!current)
        return;
    KeepConnected(*current, seconds);
    // A listener that disconnects, or connects anew, makes `connection` differ from `current`, and
    // the remaining events of the old socket are skipped.
    for (const WebSocket::Event& event : current->_Socket.TakeEvents())
        if (connection == current)
            Guarded([&] { Handle(*current, event); });
}

void WebSocketMgr::ChangeChannel(int channel)
{
    // TalkChannel reads the stored channel, so the leave must come before SetChannel and the join
    // after it. Going from 1 to 2 leaves the country's channel 1 and joins its channel 2, while
    // the board stays joined.
    SendChannels("leave", {TalkChannel()});
    PrefsMgr::SetChannel(channel);
    SendChannels("join", {TalkChannel()});
}

void WebSocketMgr::Chat(int rank, const std::string& chat)
{
    // ChatReceive reads these same field names, so a change here needs one there.
    Publish(TalkChannel(), Json::Object({{"type", "chat"},
                                         {"ID", Player::GetIDX()},
                                         {"Rank", rank},
                                         {"name", Player::GetName()},
                                         {"chat", chat},
                                         {"profile", Player::GetProfile()}}));
}

void WebSocketMgr::Board(const std::string& boardIDX, const std::string& boardName, std::array<int, 2> boardValue)
{
    Publish(BoardChannel(), Json::Object({{"type", "board"},
                                          {"boardIDX", boardIDX},
                                          {"boardName", boardName},
                                          {"boardValue", Json::ArrayOf(boardValue)}}));
}

} // namespace wl
