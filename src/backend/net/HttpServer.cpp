#include "backend/net/HttpServer.h"

#include "backend/net/ChatRoom.h"
#include "base/Format.h"
#include "base/Log.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <future>
#include <thread>
#include <utility>

namespace wl::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

namespace {

constexpr auto IdleTimeOut = std::chrono::minutes(2);
/// The game pings every ten minutes.
constexpr auto ChatIdleTimeOut = std::chrono::minutes(30);
constexpr auto AcceptRetry = std::chrono::milliseconds(100);
/// A member that falls this far behind is cut off, rather than buffered for without end.
constexpr std::size_t MaxChatBacklog = 256;
constexpr std::size_t DiscardBytes = 64UL * 1024;

using HttpRequest = http::request<http::string_body>;

class ChatSession : public ChatRoom::Member, public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(beast::tcp_stream stream, ChatRoom& room) : _Socket(std::move(stream)), _Room(room) {}
    ~ChatSession() override { _Room.Remove(*this); }

    void Start(const HttpRequest& upgrade)
    {
        _Socket.next_layer().expires_never();
        _Socket.set_option(websocket::stream_base::timeout{IdleTimeOut, ChatIdleTimeOut, false});
        _Socket.read_message_max(ChatRoom::MaxMessageBytes);
        _Socket.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (!error)
                self->Read();
        });
    }

    void Send(const std::string& text) override
    {
        if (_Outgoing.size() >= MaxChatBacklog)
            return _Socket.next_layer().close();
        _Outgoing.push_back(text);
        if (_Outgoing.size() == 1)
            Write();
    }

private:
    void Read()
    {
        _Socket.async_read(_Incoming, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error)
                self->Received();
        });
    }

    /// Reading on only when all is written slows a flooder down, and keeps a pong behind the answers before it.
    void Received()
    {
        _Room.Receive(*this, beast::buffers_to_string(_Incoming.data()));
        _Incoming.clear();
        _ReadWhenWritten = !_Outgoing.empty();
        if (!_ReadWhenWritten)
            Read();
    }

    void Write()
    {
        _Socket.async_write(asio::buffer(_Outgoing.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (!error)
                                    self->Written();
                            });
    }

    void Written()
    {
        _Outgoing.pop_front();
        if (!_Outgoing.empty())
            Write();
        else if (std::exchange(_ReadWhenWritten, false))
            Read();
    }

    websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> _Socket;
    ChatRoom& _Room;
    beast::flat_buffer _Incoming;
    std::deque<std::string> _Outgoing;
    bool _ReadWhenWritten = false;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, const HttpServer::Handler& handler, ChatRoom& room)
        : _Stream(std::move(socket)), _Handler(handler), _Room(room)
    {
        beast::error_code ignored;
        _Stream.socket().set_option(Tcp::no_delay(true), ignored);
        _Address = _Stream.socket().remote_endpoint(ignored).address().to_string();
    }

    void Read()
    {
        _Parser.emplace().body_limit(Request::MaxBodyBytes);
        _Stream.expires_after(IdleTimeOut);
        http::async_read(_Stream, _Buffer, *_Parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error || error == http::error::body_limit)
                self->Received(/*oversized=*/error.failed());
        });
    }

private:
    void Received(bool oversized)
    {
        HttpRequest& message = _Parser->get();
        const std::string target(message.target());
        if (websocket::is_upgrade(message) && target == HttpServer::ChatPath)
            return std::make_shared<ChatSession>(std::move(_Stream), _Room)->Start(message);

        Response response = _Handler({._IsPost = message.method() == http::verb::post,
                                      ._Path = target.substr(0, target.find('?')),
                                      ._Host = std::string(message[http::field::host]),
                                      ._Token = std::string(message["auth"]),
                                      ._Address = _Address,
                                      ._Body = std::move(message.body()),
                                      ._Oversized = oversized});
        _Response = {};
        _Response.result(static_cast<unsigned>(response._Status));
        _Response.set(http::field::content_type, response._ContentType);
        _Response.keep_alive(message.keep_alive() && !oversized);
        _Response.body() = std::move(response._Body);
        _Response.prepare_payload();
        Write();
    }

    void Write()
    {
        _Stream.expires_after(IdleTimeOut);
        http::async_write(_Stream, _Response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return;
            if (self->_Response.keep_alive())
                return self->Read();
            self->_Stream.socket().shutdown(Tcp::socket::shutdown_send, error);
            self->Discard();
        });
    }

    /// Closing with unread bytes would reset the connection, and the client would lose the answer.
    void Discard()
    {
        _Stream.async_read_some(_Buffer.prepare(DiscardBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Discard();
                                });
    }

    beast::tcp_stream _Stream;
    const HttpServer::Handler& _Handler;
    ChatRoom& _Room;
    std::string _Address;
    beast::flat_buffer _Buffer;
    std::optional<http::request_parser<http::string_body>> _Parser;
    http::response<http::string_body> _Response;
};

Tcp::endpoint ParseEndpoint(const std::string& listen)
{
    const std::size_t colon = listen.rfind(':');
    std::string host = listen.substr(0, colon);
    std::erase_if(host, [](char character) { return character == '[' || character == ']'; });
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    const int port = ParseInt(listen.substr(colon + 1)).value_or(-1);
    if (error || colon == std::string::npos || !std::in_range<std::uint16_t>(port))
        throw Error("\"{}\" is not ADDRESS:PORT, such as 127.0.0.1:8080", listen);
    return {address, static_cast<std::uint16_t>(port)};
}

} // namespace

/// The handler and the room come first: the sessions, which end with the event loop, refer to them.
struct HttpServer::State {
    Handler _Handler;
    ChatRoom _Room;
    asio::io_context _Io{1};
    Tcp::acceptor _Acceptor{_Io};
    asio::steady_timer _Pause{_Io};
    std::string _Authority;
    std::thread _Thread;

    void Accept()
    {
        _Acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) { // Out of descriptors, most likely: trying again at once would spin.
                _Pause.expires_after(AcceptRetry);
                _Pause.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            Accept();
            std::make_shared<HttpSession>(std::move(socket), _Handler, _Room)->Read();
        });
    }
};

HttpServer::HttpServer(const std::string& listen, Handler handler) : _State(std::make_unique<State>())
{
    _State->_Handler = std::move(handler);
    try {
        _State->_Acceptor = Tcp::acceptor(_State->_Io, ParseEndpoint(listen));
    } catch (const boost::system::system_error& error) {
        throw Error("cannot listen on {}: {}", listen, error.code().message());
    }
    const Tcp::endpoint bound = _State->_Acceptor.local_endpoint();
    const std::string host = bound.address().to_string();
    _State->_Authority = fmt::format("{}:{}", bound.address().is_v6() ? "[" + host + "]" : host, bound.port());

    _State->Accept();
    _State->_Thread = std::thread([&io = _State->_Io] {
        while (!io.stopped())
            Guarded([&io] { io.run(); });
    });
}

HttpServer::~HttpServer()
{
    _State->_Io.stop();
    _State->_Thread.join();
}

const std::string& HttpServer::Authority() const
{
    return _State->_Authority;
}

void HttpServer::Relay(const std::string& channel, const Json& payload)
{
    std::packaged_task<void()> relay([&] { _State->_Room.Relay(channel, payload); });
    std::future<void> done = relay.get_future();
    asio::post(_State->_Io, [task = std::move(relay)]() mutable { task(); });
    done.get();
}

} // namespace wl::backend
