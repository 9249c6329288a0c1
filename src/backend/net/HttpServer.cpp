#include "backend/net/HttpServer.h"

#include "backend/net/ChatRoom.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/NetStream.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <thread>
#include <utility>

namespace wl::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

namespace {

constexpr auto AcceptRetry = std::chrono::milliseconds(100);
/// A member that falls this far behind is cut off, rather than buffered for without end.
constexpr std::size_t MaxChatBacklog = 256;
constexpr std::size_t DiscardBytes = 64UL * 1024;

using HttpRequest = http::request<http::string_body>;

/// Every open connection, and those that wait for a request, oldest first, which are the ones to close for a new one.
class Connections {
public:
    class Member {
    public:
        explicit Member(Connections& connections) : _Connections(connections) { ++_Connections._Open; }
        virtual ~Member()
        {
            Ready();
            --_Connections._Open;
        }
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        /// Ends the connection, and so, once its pending work has failed, the member.
        virtual void Close() = 0;

        void Evict()
        {
            Ready();
            Close();
        }

    protected:
        void Waiting()
        {
            if (!_Place)
                _Place = _Connections._Waiting.insert(_Connections._Waiting.end(), this);
        }
        void Ready()
        {
            if (_Place)
                _Connections._Waiting.erase(*std::exchange(_Place, std::nullopt));
        }

    private:
        Connections& _Connections;
        std::optional<std::list<Member*>::iterator> _Place;
    };

    explicit Connections(std::size_t most) : _Most(most) {}

    /// Chat members are never closed to make room, so they may hold only three quarters of it: the rest is kept for
    /// requests, which a full server closes oldest first.
    bool ChatIsFull() const { return _Chatting >= _Most - _Most / 4; }
    void ChatJoined() { ++_Chatting; }
    void ChatLeft() { --_Chatting; }

    /// Makes room for one more, unless all that are open have been asked something.
    bool MakeRoom()
    {
        if (_Open < _Most)
            return true;
        if (_Waiting.empty())
            return false;
        _Waiting.front()->Evict();
        return true;
    }

private:
    std::size_t _Most;
    std::size_t _Open = 0;
    std::size_t _Chatting = 0;
    std::list<Member*> _Waiting;
};

/// What a session needs of the server.
struct Services {
    const HttpServer::Handler& _Handler;
    ChatRoom& _Room;
    Connections& _Connections;
    const Listening& _Listening;
};

class ChatSession : public ChatRoom::Member,
                    public Connections::Member,
                    public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(NetStream wire, const Services& services)
        : Connections::Member(services._Connections), _Socket(std::move(wire)), _Room(services._Room),
          _Listening(services._Listening), _Connections(services._Connections)
    {
        _Connections.ChatJoined();
    }
    ~ChatSession() override
    {
        _Room.Remove(*this);
        _Connections.ChatLeft();
    }

    void Start(const HttpRequest& upgrade)
    {
        _Socket.next_layer().Bytes().expires_never();
        _Socket.set_option(websocket::stream_base::timeout{_Listening._RequestTime, _Listening._ChatIdleTime,
                                                           /*keep_alive_pings=*/true});
        _Socket.read_message_max(ChatRoom::MaxMessageBytes);
        _Socket.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (!error)
                self->Read();
        });
    }

    void Send(const std::string& text) override
    {
        if (_Outgoing.size() >= MaxChatBacklog)
            return Close();
        _Outgoing.push_back(text);
        if (_Outgoing.size() == 1)
            Write();
    }

    void Close() override { _Socket.next_layer().Close(); }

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

    websocket::stream<NetStream, /*deflateSupported=*/false> _Socket;
    ChatRoom& _Room;
    const Listening& _Listening;
    Connections& _Connections;
    beast::flat_buffer _Incoming;
    std::deque<std::string> _Outgoing;
    bool _ReadWhenWritten = false;
};

class HttpSession : public Connections::Member, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(NetStream wire, const Services& services)
        : Member(services._Connections), _Wire(std::move(wire)), _Services(services), _Timer(_Wire.get_executor())
    {
        beast::error_code ignored;
        Bytes().socket().set_option(Tcp::no_delay(true), ignored);
        // So that a write on the spot gives way rather than wait for room. The event loop's own operations see no
        // difference.
        Bytes().socket().non_blocking(true, ignored);
        _Address = Bytes().socket().remote_endpoint(ignored).address().to_string();
    }

    void Start()
    {
        Waiting();
        Expect();
        _Wire.Handshake(asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
            if (!error)
                self->Read();
        });
    }

    void Close() override { _Wire.Close(); }

private:
    beast::tcp_stream& Bytes() { return _Wire.Bytes(); }

    /// Gives the client the request time from now to have sent its request whole, or to have gone.
    void Expect()
    {
        _Due = std::chrono::steady_clock::now() + _Services._Listening._RequestTime;
        if (!_Watching)
            Watch();
    }

    /// The timer is set again only when it goes off before the time that is due by then, so that a connection that
    /// asks one thing after another moves a time of its own and not the event loop's timer with each request.
    void Watch()
    {
        _Watching = true;
        _Timer.expires_at(*_Due);
        _Timer.async_wait([session = weak_from_this()](beast::error_code error) {
            const std::shared_ptr<HttpSession> self = session.lock();
            if (!self)
                return;
            self->_Watching = false;
            if (error || !self->_Due)
                return;
            if (std::chrono::steady_clock::now() < *self->_Due)
                return self->Watch();
            self->Close();
        });
    }

    void Read()
    {
        Waiting();
        _Parser.emplace().body_limit(Request::MaxBodyBytes);
        Expect();
        http::async_read(_Wire, _Buffer, *_Parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error || error == http::error::body_limit)
                self->Received(/*oversized=*/error.failed());
        });
    }

    void Received(bool oversized)
    {
        Ready();
        _Due.reset();
        HttpRequest& message = _Parser->get();
        const std::string_view target = message.target();
        if (websocket::is_upgrade(message) && target == HttpServer::ChatPath) {
            // A chat that is full is closed on, and the game tries it again later.
            if (!_Services._Connections.ChatIsFull())
                std::make_shared<ChatSession>(std::move(_Wire), _Services)->Start(message);
            return;
        }

        Response response = _Services._Handler({._IsPost = message.method() == http::verb::post,
                                                ._Path = std::string(target.substr(0, target.find('?'))),
                                                ._Host = std::string(message[http::field::host]),
                                                ._Token = std::string(message["auth"]),
                                                ._Address = _Address,
                                                ._Body = std::move(message.body()),
                                                ._Oversized = oversized});
        _KeepAlive = message.keep_alive() && !oversized;
        const auto status = static_cast<http::status>(response._Status);
        // As Beast's serializer writes it, at a fraction of what its buffers cost a request.
        _Head.assign("HTTP/1.1 ")
            .append(std::to_string(static_cast<unsigned>(status)))
            .append(" ")
            .append(http::obsolete_reason(status))
            .append("\r\nContent-Type: ")
            .append(response._ContentType)
            .append(_KeepAlive ? "\r\n" : "\r\nConnection: close\r\n")
            .append("Content-Length: ")
            .append(std::to_string(response._Body.size()))
            .append("\r\n\r\n");
        _Body = std::move(response._Body);
        Write();
    }

    /// An answer nearly always fits in what the socket takes at once, so a plain connection hands it over there and
    /// then, and spares the operation, its timer and a turn of the event loop that the answer would wait for. What
    /// the socket does not take, and all that goes through TLS, is written as the connection's other writes are.
    void Write()
    {
        std::size_t sent = 0;
        if (!_Wire.Tls()) {
            beast::error_code error;
            sent = Bytes().socket().write_some(std::array{asio::buffer(_Head), asio::buffer(_Body)}, error);
            if (error == asio::error::would_block)
                sent = 0;
            else if (error)
                return;
            if (sent == _Head.size() + _Body.size())
                return Written();
        }
        const std::size_t headSent = std::min(sent, _Head.size());
        const std::array rest{asio::buffer(_Head) + headSent, asio::buffer(_Body) + (sent - headSent)};
        Bytes().expires_after(_Services._Listening._RequestTime);
        asio::async_write(_Wire, rest, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return;
            self->Bytes().expires_never();
            self->Written();
        });
    }

    void Written()
    {
        if (_KeepAlive)
            return Read();
        beast::error_code ignored;
        Bytes().socket().shutdown(Tcp::socket::shutdown_send, ignored);
        // The client has as long to go as it would have had to ask again.
        Expect();
        Discard();
    }

    /// Closing with unread bytes would reset the connection, and the client would lose the answer.
    void Discard()
    {
        Waiting();
        Bytes().async_read_some(_Buffer.prepare(DiscardBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Discard();
                                });
    }

    NetStream _Wire;
    const Services& _Services;
    std::string _Address;
    beast::flat_buffer _Buffer;
    std::optional<http::request_parser<http::string_body>> _Parser;
    std::string _Head;
    std::string _Body;
    bool _KeepAlive = false;
    asio::steady_timer _Timer;
    /// When the connection is closed unless its request has arrived; none while one is answered.
    std::optional<std::chrono::steady_clock::time_point> _Due;
    bool _Watching = false;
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

std::optional<asio::ssl::context> MakeTlsContext(const TlsFiles& files)
{
    if (!files.IsSet())
        return std::nullopt;
    std::optional<asio::ssl::context> context(std::in_place, asio::ssl::context::tls_server);
    context->set_options(asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                         asio::ssl::context::no_tlsv1_1);
    beast::error_code error;
    if (context->use_certificate_chain_file(files._Certificate, error))
        throw Error("cannot use the certificate {}: {}", files._Certificate, error.message());
    if (context->use_private_key_file(files._Key, asio::ssl::context::pem, error))
        throw Error("cannot use the key {}: {}", files._Key, error.message());
    if (SSL_CTX_check_private_key(context->native_handle()) != 1)
        throw Error("the key {} is not the certificate's", files._Key);
    return context;
}

} // namespace

/// The handler, the room and the connections come first: the sessions, which end with the event loop, refer to them.
struct HttpServer::State {
    Listening _Listening;
    Handler _Handler;
    ChatRoom _Room;
    Connections _Connections{_Listening._MaxConnections};
    Services _Services{_Handler, _Room, _Connections, _Listening};
    std::optional<asio::ssl::context> _Tls{MakeTlsContext(_Listening._Tls)};
    asio::io_context _Io{1};
    Tcp::acceptor _Acceptor{_Io};
    asio::steady_timer _Pause{_Io};
    std::string _Authority;
    /// Guards the three flags below, and with them which thread runs the event loop.
    std::mutex _Handing;
    std::condition_variable _Handed;
    bool _ByCaller = false;
    bool _Parked = false;
    bool _Ending = false;
    std::thread _Thread;

    State(Listening listening, Handler handler, const Clock& clock)
        : _Listening(std::move(listening)), _Handler(std::move(handler)), _Room(clock)
    {
    }

    void Accept()
    {
        _Acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) { // Out of descriptors, most likely: trying again at once would spin.
                _Pause.expires_after(AcceptRetry);
                _Pause.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            Accept();
            if (!_Connections.MakeRoom())
                return;
            std::make_shared<HttpSession>(NetStream(std::move(socket), _Tls ? &*_Tls : nullptr), _Services)->Start();
        });
    }

    /// The server's own thread: it runs the event loop until stopped, and then waits while the caller serves.
    void Run()
    {
        std::unique_lock lock(_Handing);
        for (;;) {
            _Parked = true;
            _Handed.notify_all();
            _Handed.wait(lock, [this] { return !_ByCaller || _Ending; });
            if (_Ending)
                return;
            _Parked = false;
            // Restarted while the lock is held, so that a stop for the caller cannot come between and be undone.
            _Io.restart();
            lock.unlock();
            while (!_Io.stopped())
                Guarded([this] { _Io.run(); });
            lock.lock();
        }
    }
};

HttpServer::HttpServer(const Listening& listening, Handler handler, const Clock& clock)
    : _State(std::make_unique<State>(listening, std::move(handler), clock))
{
    try {
        _State->_Acceptor = Tcp::acceptor(_State->_Io, ParseEndpoint(listening._Address));
    } catch (const boost::system::system_error& error) {
        throw Error("cannot listen on {}: {}", listening._Address, error.code().message());
    }
    const Tcp::endpoint bound = _State->_Acceptor.local_endpoint();
    const std::string host = bound.address().to_string();
    _State->_Authority = fmt::format("{}:{}", bound.address().is_v6() ? "[" + host + "]" : host, bound.port());

    _State->Accept();
    _State->_Thread = std::thread([&state = *_State] { state.Run(); });
}

HttpServer::~HttpServer()
{
    {
        const std::scoped_lock lock(_State->_Handing);
        _State->_Ending = true;
        _State->_Io.stop();
    }
    _State->_Handed.notify_all();
    _State->_Thread.join();
}

const std::string& HttpServer::Authority() const
{
    return _State->_Authority;
}

bool HttpServer::IsSecure() const
{
    return _State->_Tls.has_value();
}

void HttpServer::Relay(const std::string& channel, const Json& payload)
{
    if (_State->_ByCaller)
        return _State->_Room.Relay(channel, payload);
    std::packaged_task<void()> relay([&] { _State->_Room.Relay(channel, payload); });
    std::future<void> done = relay.get_future();
    asio::post(_State->_Io, [task = std::move(relay)]() mutable { task(); });
    done.get();
}

void HttpServer::ServeOnCallersThread(bool onCaller)
{
    std::unique_lock lock(_State->_Handing);
    if (_State->_ByCaller == onCaller)
        return;
    _State->_ByCaller = onCaller;
    if (onCaller) {
        _State->_Io.stop();
        _State->_Handed.wait(lock, [this] { return _State->_Parked; });
        _State->_Io.restart();
    } else {
        lock.unlock();
        _State->_Handed.notify_all();
    }
}

bool HttpServer::Serve()
{
    if (!_State->_ByCaller)
        return false;
    bool ran = true; // A handler that threw leaves the rest for the next call.
    Guarded([this, &ran] { ran = _State->_Io.poll() > 0; });
    return ran;
}

} // namespace wl::backend
