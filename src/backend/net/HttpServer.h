/// HTTP and the chat's WebSocket on one port, served by one thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wl {
class Json;
}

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

class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr std::string_view ChatPath = "/chat/Server";

    /// Listens on "ADDRESS:PORT", where port 0 means any free one; throws an Error if it cannot. The handler runs on
    /// the server's thread.
    HttpServer(const std::string& listen, Handler handler);
    ~HttpServer();

    /// "ADDRESS:PORT" as it is listened on.
    const std::string& Authority() const;
    /// Sends a payload to a chat channel, and returns when it is on its way.
    void Relay(const std::string& channel, const Json& payload);

private:
    struct State;
    std::unique_ptr<State> _State;
};

} // namespace wl::backend
