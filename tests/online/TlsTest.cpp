/*
 * Checks which servers the game's HTTP and WebSocket clients are willing to talk to. TlsServer
 * takes one connection on loopback with a certificate it has signed itself, and reports whether a
 * client finished the handshake and sent something. Server and client share the process, so the
 * server listens on a second thread while the test pumps the network. Trust comes from
 * SSL_CERT_FILE in the first test and from Network::TrustCertificates in the second, and in both
 * the host name must match as well.
 */
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/net/WebSocket.h"
#include "tests/TempFolder.h"
#include "tests/online/Certificate.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace wl {
namespace {

/// Speaks TLS on loopback with a certificate for "localhost" that it has signed itself.
class TlsServer {
public:
    TlsServer()
    {
        SSL_CTX_use_certificate(_Context.get(), _Certificate.Certificate());
        SSL_CTX_use_PrivateKey(_Context.get(), _Certificate.Key());

        // Port 0 lets the system pick a free one; getsockname reads it back once bind has chosen
        // it.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening starts in the constructor, so a client can connect even before the other
        // thread has reached accept.
        listen(_Socket, 1);
        getsockname(_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        _Port = std::to_string(ntohs(address.sin_port));
    }

    ~TlsServer() { close(_Socket); }

    void SaveCertificate(const std::filesystem::path& file) const { _Certificate.SaveCertificate(file); }

    /// Whether the game's client for the scheme, such as "wss://localhost", trusts this server with a request.
    bool IsSpokenToAs(const std::string& host)
    {
        // accept and the handshake block, and the client moves on only through Network::Pump
        // below, so the two cannot share a thread.
        std::future<bool> heard = std::async(std::launch::async, [this] { return HearOneClient(); });
        const std::string url = host + ":" + _Port + "/";
        // Built for either scheme but connected only for "wss"; any other URL is fetched by the
        // HTTP request.
        WebSocket socket(url);
        std::optional<HttpRequest> request;
        if (url.starts_with("wss"))
            socket.Connect();
        else
            request = HttpRequest::Get(url);
        // Ends when the server has heard the client or its handshake has failed. Both objects live
        // until then, so neither connection is cut off early.
        while (heard.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            Network::Pump(0);
        return heard.get();
    }

private:
    bool HearOneClient() const
    {
        const int client = accept(_Socket, nullptr, nullptr);
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(_Context.get()), SSL_free);
        SSL_set_fd(tls.get(), client);
        char first = 0;
        // A handshake alone is not enough: one decrypted byte must arrive, which proves that the
        // client accepted the certificate and went on to send its request.
        const bool heard = SSL_accept(tls.get()) == 1 && SSL_read(tls.get(), &first, 1) == 1;
        // SSL_free does not close a descriptor given through SSL_set_fd, so it is closed here.
        close(client);
        return heard;
    }

    SelfSignedCertificate _Certificate;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _Context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int _Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _Port;
};

TEST(Tls, NothingIsSentToAServerWhoseCertificateIsUnknownOrAnothers)
{
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps a proxy named in the environment from coming between the client and loopback.
    setenv("no_proxy", "*", 1);
    const TempFolder folder;
    TlsServer trusted, stranger;
    trusted.SaveCertificate(folder / "trusted.pem");
    // OpenSSL takes its default trusted certificates from the file named here, so the first server
    // is known and the other is not.
    setenv("SSL_CERT_FILE", (folder / "trusted.pem").c_str(), 1);

    EXPECT_TRUE(trusted.IsSpokenToAs("wss://localhost"));
    // The certificate is trusted, but it names "localhost" and not this address, so the client
    // must still refuse.
    EXPECT_FALSE(trusted.IsSpokenToAs("wss://127.0.0.1"));
    EXPECT_FALSE(stranger.IsSpokenToAs("wss://localhost"));
    EXPECT_FALSE(stranger.IsSpokenToAs("https://localhost"));
}

TEST(Tls, AServerThatHasSignedItsOwnCertificateIsTrustedOnlyWhenThePlayerSaysSo)
{
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "*", 1);
    const TempFolder folder;
    TlsServer own, stranger;
    own.SaveCertificate(folder / "own.pem");
    folder.Write("empty.pem", "");

    // Until the player trusts the certificate, both clients refuse this server.
    EXPECT_FALSE(own.IsSpokenToAs("https://localhost"));
    EXPECT_FALSE(own.IsSpokenToAs("wss://localhost"));
    // A file without a certificate is reported as an error instead of being taken as trust in
    // nothing.
    EXPECT_THROW(Network::TrustCertificates(folder / "empty.pem"), Error);
    Network::TrustCertificates(folder / "own.pem");
    EXPECT_TRUE(own.IsSpokenToAs("https://localhost"));
    EXPECT_TRUE(own.IsSpokenToAs("wss://localhost"));
    // Trusting the certificate does not switch off the check of the name, and the servers below
    // show that it does not extend to other certificates either.
    EXPECT_FALSE(own.IsSpokenToAs("https://127.0.0.1"));
    EXPECT_FALSE(stranger.IsSpokenToAs("https://localhost"));
    EXPECT_FALSE(stranger.IsSpokenToAs("wss://localhost"));
}

} // namespace
} // namespace wl
