/*
 * Turns a member's JSON text into a join, a leave or a chat line for everyone in the channel,
 * judged against that member's seat.
 */
#include "backend/net/ChatRoom.h"

#include "base/Clock.h"

namespace wl::backend {

namespace {

constexpr const char* Joined = "40100";
constexpr const char* Relayed = "40103";
constexpr std::size_t MaxChannelsPerMember = 8;

} // namespace

void ChatRoom::Receive(Member& member, std::string_view text)
{
    const Json message = Json::TryParse(text).value_or(Json());
    const std::string type = message["type"].AsString();
    // The first message makes the seat, whatever it says. The key is an address, so Remove must
    // run before the member is gone.
    Seat& seat = _Seats[&member];
    std::set<std::string>& channels = seat._Channels;
    if (type == "join") {
        // With 7 channels held and 3 new ones asked for, only the first gets in.
        for (const Json& channel : message["channelIds"])
            if (channels.size() < MaxChannelsPerMember)
                channels.insert(channel.AsString());
        member.Send(Json::Object({{"msgId", Joined}, {"payload", Json::ArrayOf(channels)}}).Dump());
    } else if (type == "leave") {
        for (const Json& channel : message["channelIds"])
            channels.erase(channel.AsString());
    } else if (type == "chat" && message["msg"].IsObject() && channels.contains(message["channelId"].AsString()) &&
               seat._Flood.Admit(_Clock.Now())) {
        // The flood gate is asked last, so lines for channels not joined never reach it.
        Relay(message["channelId"].AsString(), message["msg"]);
    }
}

void ChatRoom::Remove(Member& member)
{
    _Seats.erase(&member);
}

void ChatRoom::Relay(const std::string& channel, const Json& payload)
{
    const std::string text = Json::Object({{"msgId", Relayed}, {"payload", payload}}).Dump();
    // The sender's own seat matches too. A Send that removed its member would invalidate this
    // loop.
    for (const auto& [member, seat] : _Seats)
        if (seat._Channels.contains(channel))
            member->Send(text);
}

} // namespace wl::backend
