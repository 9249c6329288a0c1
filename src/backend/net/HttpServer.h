/// HTTP and the chat's WebSocket on one port, served by one thread of its own or, when asked, by its caller's.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace wl {
class Clock;
class Json;
} // namespace wl

namespace wl::backend {

struct Request {
    static constexpr std::size_t MaxBodyBytes = 1024UL * 1024;

    bool _IsPost;
    std::string _Path;
    std::string _Host;    ///< as the client addressed this server
    std::string _Token;   ///< the "auth" header
    std::string _Address; ///< the client's
    std::string _Body;
    bool _Oversized; ///< the body was too large to read
};

struct Response {
    enum Status { Ok = 200, NotFound = 404, InsufficientStorage = 507 };

    Status _Status;
    std::string _ContentType;
    std::string _Body;
};

/// The files of a certificate chain and its private key, both PEM. Without them the server speaks plain HTTP.
struct TlsFiles {
    std::string _Certificate;
    std::string _Key;

    bool IsSet() const { return !_Certificate.empty(); }
};

/// Where and how the server listens. No player comes near the limits.
struct Listening {
    static constexpr const char* AnyLoopbackPort = "127.0.0.1:0";

    /// "ADDRESS:PORT", where port 0 means any free one
    std::string _Address = AnyLoopbackPort;
    TlsFiles _Tls;
    /// When this many are open, a new connection closes the one that has waited longest for its request.
    std::size_t _MaxConnections = 512;
    /// A request must arrive whole within this long of the connection, or of the previous answer.
    std::chrono::milliseconds _RequestTime = std::chrono::seconds(10);
    /// A chat connection that has said nothing for half as long is pinged, and closed when it says nothing at all.
    std::chrono::milliseconds _ChatIdleTime = std::chrono::seconds(60);
};

class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr std::string_view ChatPath = "/chat/Server";

    /// Throws an Error if it cannot listen, or cannot use the certificate or its key. The handler runs on the server's
    /// thread, and the clock times the chat's flood limit.
    HttpServer(const Listening& listening, Handler handler, const Clock& clock);
    ~HttpServer();

    /// "ADDRESS:PORT" as it is listened on.
    const std::string& Authority() const;
    bool IsSecure() const;
    /// Sends a payload to a chat channel, and returns when it is on its way.
    void Relay(const std::string& channel, const Json& payload);

    /// Whether only Serve serves, on its caller's thread, rather than the server's own thread. A driver that plays the
    /// game on one thread and waits there for each answer can then serve the request itself, and spare it the two
    /// hand-offs between threads. The relays of chat then go from the caller's thread too.
    void ServeOnCallersThread(bool onCaller);
    /// Runs whatever work is ready, such as a request that has arrived, and says whether there was any. It does nothing
    /// unless the server is served on its caller's thread.
    bool Serve();

private:
    struct State;
    std::unique_ptr<State> _State;
};

} // namespace wl::backend
