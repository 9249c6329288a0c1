#pragma once

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/role.hpp>

#include <memory>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace wl {

/// The bytes under a WebSocket: a TCP connection, plain or through TLS. Not for use outside this folder.
/// Both kinds sit behind this one type, which hands every operation on with a handler of one type: so the WebSocket
/// protocol above it is compiled once, and the streams below it once each, in Wire.cpp.
class Wire {
public:
    using executor_type = boost::asio::any_io_executor;
    using ErrorCode = boost::system::error_code;
    using Done = boost::asio::any_completion_handler<void(ErrorCode)>;
    using Moved = boost::asio::any_completion_handler<void(ErrorCode, std::size_t)>;
    using ReadBuffers = std::vector<boost::asio::mutable_buffer>;
    using WriteBuffers = std::vector<boost::asio::const_buffer>;

    Wire(boost::asio::io_context& io, bool secure);
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    /// Finds the host and connects to it, through TLS if the wire is secure, with a certificate for that host. From
    /// the connecting on, each step fails that takes longer than the connection's time limit, until ExpiresNever.
    void AsyncDial(const std::string& host, const std::string& port, Done done);
    void ExpiresNever();
    /// Ends whatever is under way: its handlers are called with an error, and nothing starts again.
    void Close();

    // What the WebSocket stream asks of the layer below it.
    executor_type get_executor() const noexcept;

    template <typename Buffers, typename Token>
    auto async_read_some(const Buffers& buffers, Token&& token)
    {
        return boost::asio::async_initiate<Token, void(ErrorCode, std::size_t)>(
            [this](auto handler, const ReadBuffers& into) { ReadSome(into, Moved(std::move(handler))); }, token,
            ReadBuffers(boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)));
    }

    template <typename Buffers, typename Token>
    auto async_write_some(const Buffers& buffers, Token&& token)
    {
        return boost::asio::async_initiate<Token, void(ErrorCode, std::size_t)>(
            [this](auto handler, const WriteBuffers& from) { WriteSome(from, Moved(std::move(handler))); }, token,
            WriteBuffers(boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)));
    }

    /// Ends the connection as the WebSocket protocol asks once the closing frames are exchanged.
    void AsyncTeardown(boost::beast::role_type role, Done done);

private:
    void ReadSome(const ReadBuffers& into, Moved moved);
    void WriteSome(const WriteBuffers& from, Moved moved);

    struct Streams;
    std::unique_ptr<Streams> _Streams;
};

// Found by the WebSocket stream through the wire's namespace.
void beast_close_socket(Wire& wire);

template <typename Handler>
void async_teardown(boost::beast::role_type role, Wire& wire, Handler&& handler)
{
    wire.AsyncTeardown(role, Wire::Done(std::forward<Handler>(handler)));
}

} // namespace wl
