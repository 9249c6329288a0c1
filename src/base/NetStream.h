/// A connection's bytes, plain or through TLS, behind one type, so that Beast's HTTP and WebSocket operations are
/// compiled once for both. It is for the two sources that speak the network, and costs the time of Beast's headers.
#pragma once

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <optional>
#include <vector>

namespace wl {

namespace net {

/// A handler that the layers below call on the connection's executor: the one that an erased handler keeps is one that
/// Beast's stream cannot post to.
template <class Handler>
auto OnThisExecutor(Handler done)
{
    return [done = std::move(done)](auto... results) mutable { std::move(done)(results...); };
}

} // namespace net

class NetStream {
public:
    using executor_type = boost::asio::any_io_executor;
    using Sized = boost::asio::any_completion_handler<void(boost::beast::error_code, std::size_t)>;
    using Done = boost::asio::any_completion_handler<void(boost::beast::error_code)>;

    /// Through TLS when there is a context.
    NetStream(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls)
    {
        if (tls)
            _Secure.emplace(boost::beast::tcp_stream(std::move(socket)), *tls);
        else
            _Plain.emplace(std::move(socket));
    }

    executor_type get_executor() { return Bytes().get_executor(); }
    /// The connection under the TLS, whose time limits hold for the TLS too.
    boost::beast::tcp_stream& Bytes() { return _Secure ? _Secure->next_layer() : *_Plain; }
    /// The TLS, to be set up before the handshake; none on a plain connection.
    boost::asio::ssl::stream<boost::beast::tcp_stream>* Tls() { return _Secure ? &*_Secure : nullptr; }
    void Close() { Bytes().close(); }

    /// Greets the other side over TLS; a plain connection is ready at once.
    void Handshake(boost::asio::ssl::stream_base::handshake_type side, Done done)
    {
        if (_Secure)
            return _Secure->async_handshake(side, net::OnThisExecutor(std::move(done)));
        boost::asio::post(get_executor(),
                          [done = std::move(done)]() mutable { std::move(done)(boost::beast::error_code()); });
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token)
    {
        return boost::asio::async_initiate<Token, void(boost::beast::error_code, std::size_t)>(
            [this](Sized done, const boost::asio::mutable_buffer& buffer) { ReadSome(buffer, std::move(done)); }, token,
            FirstFilled<boost::asio::mutable_buffer>(buffers));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token)
    {
        std::vector<boost::asio::const_buffer> pieces(boost::asio::buffer_sequence_begin(buffers),
                                                      boost::asio::buffer_sequence_end(buffers));
        return boost::asio::async_initiate<Token, void(boost::beast::error_code, std::size_t)>(
            [this](Sized done, const std::vector<boost::asio::const_buffer>& sent) {
                WriteSome(sent, std::move(done));
            },
            token, std::move(pieces));
    }

    /// How a WebSocket ends the connection under it.
    friend void teardown(boost::beast::role_type, NetStream& stream, boost::beast::error_code& error)
    {
        stream.Bytes().socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, error);
        stream.Close();
    }
    template <class Token>
    friend void async_teardown(boost::beast::role_type role, NetStream& stream, Token&& token)
    {
        boost::beast::error_code error;
        teardown(role, stream, error);
        boost::asio::post(stream.get_executor(), boost::beast::bind_front_handler(std::forward<Token>(token), error));
    }
    friend void beast_close_socket(NetStream& stream) { stream.Close(); }

private:
    /// Reading some may fill the first buffer alone, but not one that is empty.
    template <class Buffer, class Buffers>
    static Buffer FirstFilled(const Buffers& buffers)
    {
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at)
            if (Buffer buffer(*at); buffer.size() > 0)
                return buffer;
        return {};
    }

    void ReadSome(const boost::asio::mutable_buffer& buffer, Sized done)
    {
        if (_Secure)
            _Secure->async_read_some(buffer, net::OnThisExecutor(std::move(done)));
        else
            _Plain->async_read_some(buffer, net::OnThisExecutor(std::move(done)));
    }

    void WriteSome(const std::vector<boost::asio::const_buffer>& buffers, Sized done)
    {
        if (_Secure)
            _Secure->async_write_some(buffers, net::OnThisExecutor(std::move(done)));
        else
            _Plain->async_write_some(buffers, net::OnThisExecutor(std::move(done)));
    }

    std::optional<boost::beast::tcp_stream> _Plain;
    std::optional<boost::asio::ssl::stream<boost::beast::tcp_stream>> _Secure;
};

} // namespace wl
