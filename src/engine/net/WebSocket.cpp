/*
 * Runs WebSocket connections on one event loop that turns only while the sockets are pumped.
 * Connecting makes a fresh link, whose completion handlers carry it from name lookup to an open
 * stream and then keep reading, and what happens on it collects as events until the owner takes
 * them. Sent frames wait in a queue and go out one at a time. Outside lock-step a pump runs just
 * what is ready; in lock-step it acts only if traffic was expected, and then pings every open link
 * and waits for the pongs.
 */
#include "engine/net/WebSocket.h"

#include "base/NetStream.h"
#include "engine/net/Transport.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <optional>
#include <utility>

namespace wl {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using EventKind = WebSocket::Event::Kind;

/// One attempt at a connection. Its pending operations keep it alive; once it is closed they find nothing to do.
class SocketLink : public std::enable_shared_from_this<SocketLink> {
public:
    virtual ~SocketLink() = default;

    virtual void Start() = 0;
    virtual void Send(std::string bytes) = 0;
    virtual void Ping(const std::string& payload) = 0;

    bool IsOpen() const { return _State == State::Open; }
    bool IsClosed() const { return _State == State::Closed; }
    /// Whether the server owes it a handshake or a pong.
    bool IsWaiting() const { return _State == State::Connecting || (IsOpen() && _PongsOwed > 0); }
    std::vector<WebSocket::Event> TakeEvents() { return std::exchange(_Events, {}); }

    // The first call wins and later ones do nothing, so a link yields one Close event, with an
    // Error event before it if there is a reason to give.
    void Close(const std::string& error = {})
    {
        if (IsClosed())
            return;
        // Set before the cut, so that the handlers of the cancelled operations find the link
        // closed and add no second pair of events.
        _State = State::Closed;
        Cut();
        if (!error.empty())
            _Events.push_back({EventKind::Error, error});
        _Events.push_back({EventKind::Close, {}});
    }

protected:
    enum class State { Idle, Connecting, Open, Closed };

    virtual void Cut() = 0;

    State _State = State::Idle;
    // Pings queued and not yet answered, counted from the moment of queueing rather than of
    // writing.
    int _PongsOwed = 0;
    std::vector<WebSocket::Event> _Events;
};

namespace {

// Set once in Dial and lifted in Opened, so it spans the connection and both handshakes together,
// but not the name lookup.
constexpr auto ConnectTimeOut = std::chrono::seconds(10);
constexpr auto LockStepTimeOut = std::chrono::seconds(30);
/// While a server on this thread has nothing to do either, what is in flight lands within this.
constexpr auto ServingWait = std::chrono::milliseconds(1);
// A longer message fails the read, which closes the link.
constexpr std::size_t MaxMessageBytes = 64UL * 1024;

struct Address {
    bool _Secure = false;
    std::string _Authority, _Host, _Port, _Path;
};

Address ParseAddress(std::string_view url)
{
    constexpr std::string_view SchemeEnd = "://";
    Address address;
    address._Secure = url.starts_with("wss://");
    if (!address._Secure && !url.starts_with("ws://"))
        return address;

    url.remove_prefix(url.find(SchemeEnd) + SchemeEnd.size());
    const std::string_view authority = url.substr(0, url.find('/'));
    const std::size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    address._Authority = authority;
    address._Path = url.size() > authority.size() ? url.substr(authority.size()) : "/";
    address._Port = colon != std::string_view::npos ? authority.substr(colon + 1) : address._Secure ? "443" : "80";
    address._Host = authority.substr(0, colon);
    std::erase_if(address._Host, [](char character) { return character == '[' || character == ']'; });
    return address;
}

/// The sockets' event loop, which runs only inside the pump.
struct Loop {
    std::shared_ptr<asio::ssl::context> _Tls;
    std::filesystem::path _TrustedWith;
    asio::io_context _Io{1};
    // Without this the loop would stop whenever it ran out of work, and later polls would return
    // at once without running anything.
    asio::executor_work_guard<asio::io_context::executor_type> _KeepRunning{_Io.get_executor()};
    std::vector<std::weak_ptr<SocketLink>> _Links;
    bool _TrafficExpected = false;

    /// Never destroyed, so that a socket in static storage can still close when the process ends.
    static Loop& Get()
    {
        static Loop& loop = *new Loop;
        return loop;
    }

    /// Made again when the player's certificates change. A link holds its context, which outlives it here.
    std::shared_ptr<asio::ssl::context> TlsContext()
    {
        if (!_Tls || _TrustedWith != transport::TrustedCertificates()) {
            _Tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
            _Tls->set_default_verify_paths();
            _TrustedWith = transport::TrustedCertificates();
            if (!_TrustedWith.empty())
                _Tls->load_verify_file(_TrustedWith.string());
            // The host name check set in Secure can turn a server away only in this mode.
            _Tls->set_verify_mode(asio::ssl::verify_peer);
        }
        return _Tls;
    }

    std::vector<std::shared_ptr<SocketLink>> LiveLinks()
    {
        // Expired entries must go first, for making a shared_ptr from an expired weak_ptr throws.
        std::erase_if(_Links, [](const auto& link) { return link.expired(); });
        return {_Links.begin(), _Links.end()};
    }
};

// Goes through Start, Dial, Secure, Upgrade and Opened, each begun by the completion of the step
// before, and then circles between Read and Received until an error or Close ends it.
class StreamLink final : public SocketLink {
    /// A completion handler that goes on with `next` unless the step failed or the link was closed meanwhile. It comes
    /// first, so that the calls below know what it returns.
    template <typename Next>
    auto Then(Next next)
    {
        // The steps capture a bare this, which is valid because keep holds the link until the
        // handler is gone. An orderly close by the server gives a Close event without an Error.
        return [this, keep = shared_from_this(), next](beast::error_code error, const auto&... results) -> void {
            if (error)
                Close(error == websocket::error::closed ? "" : error.message());
            else if (!IsClosed())
                next(results...);
        };
    }

public:
    /// A secure link keeps its certificates' context for as long as it lives.
    explicit StreamLink(Address address, std::shared_ptr<asio::ssl::context> tls = {})
        : _Address(std::move(address)), _Tls(std::move(tls)), _Resolver(Loop::Get()._Io),
          _Socket(NetStream(Tcp::socket(Loop::Get()._Io), _Tls.get()))
    {
    }

    void Start() override
    {
        if (_Address._Host.empty())
            return Close("not a ws or wss address");
        // Set before the lookup starts, so that a lock-step pump already waits for this link.
        _State = State::Connecting;
        _Resolver.async_resolve(_Address._Host, _Address._Port,
                                Then([this](const Tcp::resolver::results_type& found) { Dial(found); }));
    }

    void Send(std::string bytes) override { Queue({._IsPing = false, ._Bytes = std::move(bytes)}); }

    // The payload may have at most 125 bytes, the limit of a control frame.
    void Ping(const std::string& payload) override
    {
        ++_PongsOwed;
        Queue({._IsPing = true, ._Bytes = payload});
    }

private:
    struct Frame {
        bool _IsPing;
        std::string _Bytes;
    };

    beast::tcp_stream& Wire() { return _Socket.next_layer().Bytes(); }

    // Makes whatever is pending complete with an error, and so release its hold on the link.
    void Cut() override
    {
        _Resolver.cancel();
        Wire().close();
    }

    void Dial(const Tcp::resolver::results_type& endpoints)
    {
        Wire().expires_after(ConnectTimeOut);
        Wire().async_connect(endpoints, Then([this](const Tcp::endpoint&) { Secure(); }));
    }

    void Secure()
    {
        beast::error_code ignored;
        // Small frames go out at once instead of waiting to be joined with later ones. The link
        // works without the option, so a failure does not matter.
        Wire().socket().set_option(Tcp::no_delay(true), ignored);
        if (auto* tls = _Socket.next_layer().Tls()) {
            // Tells a server with several hosts which certificate to present, which must then be
            // valid for that same name. Both settings have to precede the handshake.
            SSL_set_tlsext_host_name(tls->native_handle(), _Address._Host.c_str());
            tls->set_verify_callback(asio::ssl::host_name_verification(_Address._Host));
        }
        _Socket.next_layer().Handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    }

    void Upgrade()
    {
        _Socket.binary(true);
        _Socket.read_message_max(MaxMessageBytes);
        // Called only while a read is under way, which Read sees to. A server may send a pong
        // unasked, so the count must be kept from falling below zero.
        _Socket.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type == websocket::frame_type::pong && _PongsOwed > 0)
                --_PongsOwed;
        });
        // The authority goes in the Host header with its port and brackets, which the lookup had
        // to do without.
        _Socket.async_handshake(_Address._Authority, _Address._Path, Then([this] { Opened(); }));
    }

    void Opened()
    {
        // An open link may stay quiet for any length of time.
        Wire().expires_never();
        _State = State::Open;
        _Events.push_back({EventKind::Open, {}});
        Read();
    }

    void Read()
    {
        _Socket.async_read(_Incoming, Then([this](std::size_t) { Received(); }));
    }

    void Received()
    {
        _Events.push_back({EventKind::Message, beast::buffers_to_string(_Incoming.data())});
        // A read appends to the buffer, so the next message would otherwise begin with this one.
        _Incoming.clear();
        Read();
    }

    // The stream allows one write at a time, and a single queue also keeps a ping behind the
    // messages sent before it, on which AwaitPongs relies. A size of 1 means that nothing was in
    // flight; otherwise the handler in Write gets to this frame in its turn.
    void Queue(Frame frame)
    {
        _Outgoing.push_back(std::move(frame));
        if (_Outgoing.size() == 1)
            Write();
    }

    void Write()
    {
        // The write reads straight from this element. Adding to the back of a deque does not move
        // it, and it is popped only once the write has completed.
        const Frame& frame = _Outgoing.front();
        auto written = Then([this](auto...) {
            _Outgoing.pop_front();
            if (!_Outgoing.empty())
                Write();
        });
        if (frame._IsPing)
            _Socket.async_ping(websocket::ping_data(frame._Bytes.c_str()), std::move(written));
        else
            _Socket.async_write(asio::buffer(frame._Bytes), std::move(written));
    }

    Address _Address;
    std::shared_ptr<asio::ssl::context> _Tls;
    Tcp::resolver _Resolver;
    websocket::stream<NetStream, /*deflateSupported=*/false> _Socket;
    beast::flat_buffer _Incoming;
    std::deque<Frame> _Outgoing;
};

std::shared_ptr<SocketLink> MakeLink(const std::string& url)
{
    Address address = ParseAddress(url);
    if (address._Secure)
        return std::make_shared<StreamLink>(std::move(address), Loop::Get().TlsContext());
    return std::make_shared<StreamLink>(std::move(address));
}

/// Runs what is ready here, or at a server that the driver serves on this thread, or else waits for the next thing to
/// be, within LockStepTimeOut. Whether anything ran.
bool RunOne(Loop& loop)
{
    if (!transport::IsServing())
        return loop._Io.run_one_for(LockStepTimeOut) > 0;
    for (const auto givingUp = std::chrono::steady_clock::now() + LockStepTimeOut;
         std::chrono::steady_clock::now() < givingUp;) {
        // The server gets its turn even when something ran here, since that may have been what it
        // is waiting for. Only when both are idle does this sleep, briefly, before asking the
        // server again.
        const bool ranHere = loop._Io.poll() > 0;
        if (transport::Serve() || ranHere || loop._Io.run_one_for(ServingWait) > 0)
            return true;
    }
    return false;
}

/// A server handles a socket's frames in order, so its pong proves that all before the ping has been answered.
void AwaitPongs(Loop& loop)
{
    // These hold the links alive while handlers run. All pings go out before the first wait, so
    // the waits overlap. A link still connecting gets no ping, but is waited for until it opens or
    // closes; one that was never started holds nothing up.
    const auto links = loop.LiveLinks();
    for (const auto& link : links)
        if (link->IsOpen())
            link->Ping({});
    for (const auto& link : links)
        while (link->IsWaiting())
            if (!RunOne(loop))
                link->Close("the server does not answer");
}

} // namespace

void transport::PumpSockets(bool lockStep)
{
    Loop& loop = Loop::Get();
    // Lock-step uses up the expectation, so each one pays for a single pump, and without one not
    // even ready events are run.
    if (lockStep ? !std::exchange(loop._TrafficExpected, false) : loop._Links.empty())
        return;
    if (lockStep) {
        // The second round collects what one socket's messages made the server send to another.
        AwaitPongs(loop);
        AwaitPongs(loop);
    }
    loop._Io.poll();
}

void transport::ExpectSocketTraffic()
{
    Loop::Get()._TrafficExpected = true;
}

void transport::DropSockets()
{
    for (const auto& link : Loop::Get().LiveLinks())
        link->Close("the connection was lost");
}

WebSocket::WebSocket(std::string url) : _Url(std::move(url)) {}

WebSocket::~WebSocket()
{
    // A pending read would otherwise keep the link and its connection alive without an owner.
    if (_Link)
        _Link->Close();
}

void WebSocket::Connect()
{
    // Events of the old link that were not taken yet are lost with it.
    if (_Link)
        _Link->Close();
    _Link = MakeLink(_Url);
    std::erase_if(Loop::Get()._Links, [](const auto& link) { return link.expired(); });
    Loop::Get()._Links.push_back(_Link);
    transport::ExpectSocketTraffic();

    // Only the kind counts here, not the delay. Silence leaves the link unstarted, neither open
    // nor closed and without events, while every other fault refuses the connection.
    const NetFault::Kind fault = transport::FaultFor(_Url, {})._Kind;
    if (fault == NetFault::Kind::None)
        _Link->Start();
    else if (fault != NetFault::Kind::Silence)
        _Link->Close("the connection was refused");
}

bool WebSocket::IsOpen() const
{
    return _Link && _Link->IsOpen();
}

void WebSocket::Send(std::string bytes)
{
    // Bytes sent before the link opens or after it closes are dropped without an event.
    if (!IsOpen())
        return;
    _Link->Send(std::move(bytes));
    transport::ExpectSocketTraffic();
}

void WebSocket::Ping(const std::string& payload)
{
    if (!IsOpen())
        return;
    _Link->Ping(payload);
    transport::ExpectSocketTraffic();
}

std::vector<WebSocket::Event> WebSocket::TakeEvents()
{
    return _Link ? _Link->TakeEvents() : std::vector<Event>();
}

} // namespace wl
