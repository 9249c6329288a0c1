#include "backend/net/ChatRoom.h"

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
    std::set<std::string>& channels = _Channels[&member];
    if (type == "join") {
        for (const Json& channel : message["channelIds"])
            if (channels.size() < MaxChannelsPerMember)
                channels.insert(channel.AsString());
        member.Send(Json::Object({{"msgId", Joined}, {"payload", Json::ArrayOf(channels)}}).Dump());
    } else if (type == "leave") {
        for (const Json& channel : message["channelIds"])
            channels.erase(channel.AsString());
    } else if (type == "chat" && message["msg"].IsObject() && channels.contains(message["channelId"].AsString())) {
        Relay(message["channelId"].AsString(), message["msg"]);
    }
}

void ChatRoom::Remove(Member& member)
{
    _Channels.erase(&member);
}

void ChatRoom::Relay(const std::string& channel, const Json& payload)
{
    const std::string text = Json::Object({{"msgId", Relayed}, {"payload", payload}}).Dump();
    for (const auto& [member, channels] : _Channels)
        if (channels.contains(channel))
            member->Send(text);
}

} // namespace wl::backend
