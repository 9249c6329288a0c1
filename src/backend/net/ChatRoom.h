/// The chat's channels and who is in them. It relays messages as they are and keeps none.
#pragma once

#include "base/FloodGate.h"
#include "base/Json.h"

#include <map>
#include <set>

namespace wl {
class Clock;
}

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

    /// Lines closer than the game's flood limit allows, by a second for the time on the way, are quick.
    static constexpr double QuickSeconds = FloodGate::QuickSeconds - 1;

    explicit ChatRoom(const Clock& clock) : _Clock(clock) {}

    /// Acts on a member's message; one that makes no sense, or that the flood limit holds back, is dropped.
    void Receive(Member& member, std::string_view text);
    void Remove(Member& member);
    void Relay(const std::string& channel, const Json& payload);

private:
    struct Seat {
        std::set<std::string> _Channels;
        FloodGate _Flood{QuickSeconds};
    };

    const Clock& _Clock;
    std::map<Member*, Seat> _Seats;
};

} // namespace wl::backend
