/*
 * Carries bytes over one TCP connection, through TLS when asked, behind a single type. Dialling is
 * a chain: lookup, connect and, for TLS, the handshake each start the next step from their handler
 * and pass the caller's handler along, until the last step or the first failure calls it. Reads,
 * writes and the teardown go straight to whichever stream exists. The handlers refer to the
 * streams without owning them, so a wire has to stay alive until they have run.
 */
#include "engine/net/Wire.h"

#include "engine/net/Transport.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <optional>
#include <utility>

namespace wl {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

namespace {

constexpr auto ConnectTimeOut = std::chrono::seconds(10);

using SecureStream = beast::ssl_stream<beast::tcp_stream>;

/// Made again when the player's certificates change. A wire holds its context, which outlives it here.
std::shared_ptr<asio::ssl::context> TlsContext()
{
    struct Made {
        std::shared_ptr<asio::ssl::context> _Context;
        std::filesystem::path _TrustedWith;
    };
    // Never destroyed, like the sockets' event loop, so that a socket in static storage can still close at the end.
    static Made& made = *new Made;
    if (!made._Context || made._TrustedWith != transport::TrustedCertificates()) {
        made._Context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        made._Context->set_default_verify_paths();
        made._TrustedWith = transport::TrustedCertificates();
        // A named file adds to the system's default certificates; an empty path leaves those
        // alone.
        if (!made._TrustedWith.empty())
            made._Context->load_verify_file(made._TrustedWith.string());
        made._Context->set_verify_mode(asio::ssl::verify_peer);
    }
    return made._Context;
}

/// Asio 1.26 cannot post to the executor that a type-erased handler reports: the stream's own, which is the same, can.
template <typename Handler>
auto OnStream(const asio::any_io_executor& executor, Handler handler)
{
    return asio::bind_executor(executor, std::move(handler));
}

} // namespace

/// One of the two kinds of stream is there.
struct Wire::Streams {
    Streams(asio::io_context& io, bool secure) : _Resolver(io)
    {
        if (secure) {
            _Tls = TlsContext();
            _Secure.emplace(io, *_Tls);
        } else {
            _Plain.emplace(io);
        }
    }

    beast::tcp_stream& Lowest() { return _Secure ? beast::get_lowest_layer(*_Secure) : *_Plain; }

    Tcp::resolver _Resolver;
    // Declared before _Secure, so that it is destroyed after the stream built on it.
    std::shared_ptr<asio::ssl::context> _Tls;
    std::optional<beast::tcp_stream> _Plain;
    std::optional<SecureStream> _Secure;
    // Set by Close and not reset, so a closed wire cannot be dialled again.
    bool _Closed = false;
};

Wire::Wire(asio::io_context& io, bool secure) : _Streams(std::make_unique<Streams>(io, secure)) {}

Wire::~Wire() = default;

void Wire::AsyncDial(const std::string& host, const std::string& port, Done done)
{
    Streams& streams = *_Streams;
    // A step that succeeded after the wire was closed goes no further.
    const auto failed = [&streams](ErrorCode& error) {
        // Cancelling cannot call back a success that is already queued. A lookup that finished
        // just before Close arrives here without an error, and going on would open the socket
        // again.
        if (!error && streams._Closed)
            error = asio::error::operation_aborted;
        return error.failed();
    };
    auto connected = [&streams, failed, host, done = std::move(done)](ErrorCode error, const Tcp::endpoint&) mutable {
        if (failed(error))
            return std::move(done)(error);
        ErrorCode ignored;
        streams.Lowest().socket().set_option(Tcp::no_delay(true), ignored);
        if (!streams._Secure)
            return std::move(done)(ErrorCode());
        // Both settings have to precede the handshake: the name goes out in the client's first
        // message, and the callback is asked while the server's certificate is checked.
        SSL_set_tlsext_host_name(streams._Secure->native_handle(), host.c_str());
        streams._Secure->set_verify_callback(asio::ssl::host_name_verification(host));
        streams._Secure->async_handshake(asio::ssl::stream_base::client,
                                         OnStream(streams._Resolver.get_executor(), std::move(done)));
    };
    auto resolved = [&streams, failed, connected = std::move(connected)](
                        ErrorCode error, const Tcp::resolver::results_type& found) mutable {
        if (failed(error))
            return connected(error, {});
        // One deadline covers the connect and the handshake together: a connect that takes 7
        // seconds leaves 3 for the handshake. The lookup is over by now and does not count.
        streams.Lowest().expires_after(ConnectTimeOut);
        streams.Lowest().async_connect(found, std::move(connected));
    };
    streams._Resolver.async_resolve(host, port, std::move(resolved));
}

void Wire::ExpiresNever()
{
    // Without this the deadline set while dialling would still hold for later reads and writes,
    // which would time out once it had passed.
    _Streams->Lowest().expires_never();
}

void Wire::Close()
{
    // The flag stops a step whose success is already queued, the cancel ends a lookup, and closing
    // the socket ends a connect, handshake, read or write. Nothing is said to the other side; the
    // orderly end is AsyncTeardown.
    _Streams->_Closed = true;
    _Streams->_Resolver.cancel();
    _Streams->Lowest().close();
}

Wire::executor_type Wire::get_executor() const noexcept
{
    return _Streams->_Resolver.get_executor();
}

void Wire::ReadSome(const ReadBuffers& into, Moved moved)
{
    if (_Streams->_Secure)
        _Streams->_Secure->async_read_some(into, OnStream(get_executor(), std::move(moved)));
    else
        _Streams->_Plain->async_read_some(into, OnStream(get_executor(), std::move(moved)));
}

void Wire::WriteSome(const WriteBuffers& from, Moved moved)
{
    if (_Streams->_Secure)
        _Streams->_Secure->async_write_some(from, OnStream(get_executor(), std::move(moved)));
    else
        _Streams->_Plain->async_write_some(from, OnStream(get_executor(), std::move(moved)));
}

void Wire::AsyncTeardown(beast::role_type role, Done done)
{
    using beast::websocket::async_teardown;
    if (_Streams->_Secure)
        async_teardown(role, *_Streams->_Secure, OnStream(get_executor(), std::move(done)));
    else
        async_teardown(role, *_Streams->_Plain, OnStream(get_executor(), std::move(done)));
}

// Beast fixes this name and calls it to drop a connection at once, as when the WebSocket stream
// times out.
void beast_close_socket(Wire& wire)
{
    wire.Close();
}

} // namespace wl
