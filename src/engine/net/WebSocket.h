#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wl {

class SocketLink;

/// A connection to a ws or wss address. What happens to it is queued during Network::Pump, for its owner to take.
/// Destroying it closes it in whatever state it is, and its untaken events go with it.
class WebSocket {
public:
    struct Event {
        /// Every attempt ends with one Close, which an Error precedes unless the server said goodbye.
        enum class Kind { Open, Message, Error, Close };

        Kind _Kind;
        std::string _Text; ///< the message, or the reason of the error
    };

    explicit WebSocket(std::string url);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Starts a fresh attempt, giving up any earlier one.
    void Connect();
    bool IsOpen() const;

    /// Sends a binary frame. Like Ping, it does nothing unless the socket is open.
    void Send(std::string bytes);
    void Ping(const std::string& payload);

    /// The events since the last call, oldest first.
    std::vector<Event> TakeEvents();

private:
    std::string _Url;
    std::shared_ptr<SocketLink> _Link;
};

} // namespace wl
