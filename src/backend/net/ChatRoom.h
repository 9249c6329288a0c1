/// The chat's channels and who is in them. It relays messages as they are and keeps none.
#pragma once

#include "base/Json.h"

#include <map>
#include <set>

namespace wl::backend {

class ChatRoom {
public:
    /// A larger message ends its sender's connection.
    static constexpr std::size_t MaxMessageBytes = 2048;

    class Member {
    public:
        virtual ~Member() = default;
        /// Must not call back into the room.
        virtual void Send(const std::string& text) = 0;
    };

    /// Acts on a member's message; one that makes no sense is dropped.
    void Receive(Member& member, std::string_view text);
    void Remove(Member& member);
    void Relay(const std::string& channel, const Json& payload);

private:
    std::map<Member*, std::set<std::string>> _Channels;
};

} // namespace wl::backend
