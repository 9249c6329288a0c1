/*
 * Starts the backend with small limits and speaks to it over raw sockets, so that requests can be
 * cut short, sent back to back or left unanswered. RawClient covers plain connections and
 * AskOverTls encrypted ones, while the fixture starts the server and joins chat members. The
 * limits run in real time: each test sets a short limit for what should be closed, or a very long
 * one where time must not be the reason. A close is noticed only by reading, so a client has to
 * listen before IsClosed means anything.
 */
#include "backend/Backend.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "tests/TempFolder.h"
#include "tests/online/Certificate.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

namespace wl {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;

/// Far longer than any limit below: a connection that is still open by then has been let be.
constexpr auto Patience = 10s;
// The zero length and the blank line complete the request, so the server can answer without
// waiting for a body.
constexpr const char* TimeSync = "POST /account/syncTime HTTP/1.1\r\nHost: test\r\nContent-Length: 0\r\n\r\n";
// Asks to turn the HTTP connection into a WebSocket; a server that agrees answers with status 101.
constexpr const char* Upgrade =
    "GET /chat/Server HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// A masked frame from a client: a text, or with the op code 0xA a pong.
std::string Frame(std::string_view payload, unsigned char opCode = 0x1)
{
    // The first byte is the final-frame bit and the op code, the second the mask bit and the
    // length. The length has seven bits and 126 and 127 are reserved, so the payload must stay
    // under 126 bytes. A mask of four zeros leaves the payload as it is. The 34 bytes of the join
    // message give 0x81 0xA2, and an empty pong gives 0x8A 0x80.
    std::string frame = {static_cast<char>(0x80 | opCode), static_cast<char>(0x80 | payload.size()), 0, 0, 0, 0};
    return frame.append(payload);
}

/// A TCP client that sends just what it is given and may stop half-way, as a client that means harm does.
class RawClient {
public:
    explicit RawClient(const std::string& authority)
    {
        // Just the port is taken from the authority, and the connection always goes to loopback:
        // "localhost:8080" gives 8080.
        const std::size_t colon = authority.rfind(':');
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(std::stoi(authority.substr(colon + 1)))),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        EXPECT_EQ(connect(_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(_Socket); }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Sending to a connection that the server has closed then returns an error instead of raising
    // SIGPIPE, which would end the test program.
    void Send(std::string_view bytes) const { send(_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Reads until the text has come, the server has closed, or the time is up. No text is never heard.
    RawClient& HearUntil(std::string_view text, std::chrono::milliseconds within = Patience)
    {
        // Only what has come since the last look can hold the text for the first time.
        std::size_t from = 0;
        for (const auto end = Clock::now() + within;
             !_Closed && (text.empty() || _Heard.find(text, from) == std::string::npos);) {
            // Steps back by the length of the text, so that one split between two reads is still
            // found. With 100 bytes heard and the 7 letters of "tServer" sought, the next search
            // starts at 93.
            from = _Heard.size() - std::min(_Heard.size(), text.size());
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0)
                break;
            pollfd waiting{.fd = _Socket, .events = POLLIN, .revents = 0};
            // A timeout or an interrupted wait goes back to the top, where the time left is worked
            // out again and ends the loop once it is used up.
            if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                continue;
            std::array<char, 4096> buffer{};
            const ssize_t size = recv(_Socket, buffer.data(), buffer.size(), 0);
            // Zero is an orderly close and a negative size a broken connection; both count as
            // closed.
            _Closed = size <= 0;
            if (size > 0)
                _Heard.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return *this;
    }
    /// Reads until the server has closed, or the time is up.
    RawClient& HearAll(std::chrono::milliseconds within = Patience) { return HearUntil({}, within); }

    int Descriptor() const { return _Socket; }
    const std::string& Heard() const { return _Heard; }
    bool IsClosed() const { return _Closed; }
    /// Forgets what has been heard.
    void Clear() { _Heard.clear(); }

private:
    int _Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _Heard;
    // Changes only while HearUntil reads, so it tells what the last read found and not the state
    // of the connection now.
    bool _Closed = false;
};

/// One thing said, and the text that ends its answer.
struct Exchange {
    std::string _Said;
    std::string _Until;
};

/// What a server that must show the certificate answers over TLS, each answer read until it closes or says its text.
std::string AskOverTls(const std::string& authority, const std::vector<Exchange>& exchanges,
                       const SelfSignedCertificate& trusted)
{
    // Declared first and so destroyed last: the TLS session borrows this socket and must not
    // outlive it.
    const RawClient client(authority);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // A new context trusts no one, so this certificate is the only one that can pass the check.
    X509_STORE_add_cert(SSL_CTX_get_cert_store(context.get()), trusted.Certificate());
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    // The certificate must also carry this name; a trusted one for another host fails the
    // handshake below.
    SSL_set1_host(tls.get(), "localhost");
    SSL_set_fd(tls.get(), client.Descriptor());
    if (SSL_connect(tls.get()) != 1)
        return "no handshake";
    std::string heard;
    std::array<char, 4096> buffer{};
    for (const auto& [said, until] : exchanges) {
        SSL_write(tls.get(), said.data(), static_cast<int>(said.size()));
        // What was heard is kept from one exchange to the next, so an end text must not occur in
        // an earlier answer. Reading has no time limit here: it stops when the text comes, the
        // server closes or the session fails.
        for (int size = 0; heard.find(until) == std::string::npos &&
                           (size = SSL_read(tls.get(), buffer.data(), static_cast<int>(buffer.size()))) > 0;)
            heard.append(buffer.data(), static_cast<std::size_t>(size));
    }
    return heard;
}

class ServerLimits : public testing::Test {
protected:
    // OpenSSL writes to the socket without the flag that Send uses, so the signal is ignored for
    // the whole process.
    ServerLimits() { std::signal(SIGPIPE, SIG_IGN); }

    void Start(const backend::Listening& listening)
    {
        // A backend from an earlier call is destroyed first. If the new one throws, the optional
        // is left empty and a test may call Start again.
        _Backend.emplace(_Clock, _Data.Path(), _Served.Path(), listening);
        const std::string url = _Backend->Url();
        _Authority = url.substr(url.find("//") + 2);
    }

    /// A chat member whose join has been answered.
    std::unique_ptr<RawClient> Member() const
    {
        auto member = std::make_unique<RawClient>(_Authority);
        member->Send(Upgrade);
        // The join is a WebSocket frame, so the answer to the upgrade has to be complete before it
        // is sent.
        member->HearUntil("\r\n\r\n");
        member->Send(Frame(R"({"type":"join","channelIds":["A"]})"));
        EXPECT_THAT(member->HearUntil("40100").Heard(), HasSubstr("40100"));
        return member;
    }

    VirtualClock _Clock;
    TempFolder _Data, _Served;
    std::optional<backend::Backend> _Backend;
    std::string _Authority;
};

TEST_F(ServerLimits, ARequestHasAFewSecondsToArriveAndAnAnswerAsLongToBeFollowed)
{
    Start({._RequestTime = 300ms});
    RawClient silent(_Authority), halfway(_Authority), player(_Authority);
    // Promises ten bytes of body and sends one, so the request never becomes complete.
    halfway.Send("POST /account/syncTime HTTP/1.1\r\nHost: test\r\nContent-Length: 10\r\n\r\n{");
    player.Send(TimeSync);
    EXPECT_THAT(player.HearUntil("tServer").Heard(), HasSubstr("tServer"));

    // The limit is 300 ms and HearAll waits up to ten seconds, so a connection that was not closed
    // shows up as a failure. The player is closed as well, since it sends no second request.
    for (RawClient* client : {&silent, &halfway, &player})
        EXPECT_TRUE(client->HearAll().IsClosed());
    EXPECT_THAT(halfway.Heard(), Not(HasSubstr("200 OK")));
}

TEST_F(ServerLimits, EachAnswerGivesTheConnectionTheWholeTimeAgain)
{
    Start({._RequestTime = 1s});
    RawClient player(_Authority);
    // The last of these comes after the first time given has run out.
    for (int request = 0; request < 4; ++request) {
        if (request > 0)
            std::this_thread::sleep_for(400ms);
        player.Clear();
        player.Send(TimeSync);
        ASSERT_THAT(player.HearUntil("tServer").Heard(), HasSubstr("tServer")) << request;
    }
    EXPECT_TRUE(player.HearAll().IsClosed());
}

/// An answer larger than the socket takes at once comes whole, and the connection goes on after it.
TEST_F(ServerLimits, ALargeAnswerArrivesWholeBeforeTheNext)
{
    std::string file(16UL << 20, '\0');
    for (std::size_t at = 0; at < file.size(); ++at)
        file[at] = static_cast<char>('a' + at % 23);
    _Served.Write("large", file);
    Start({});
    RawClient player(_Authority);
    player.Send("GET /files/large HTTP/1.1\r\nHost: test\r\n\r\n");
    // Sent before a byte of the file has been read, so the server has to hold this answer back
    // until the file is out.
    player.Send(TimeSync);
    const std::string heard = player.HearUntil("tServer").Heard();
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(file.size()) +
        "\r\n\r\n";
    ASSERT_TRUE(heard.starts_with(head)) << heard.substr(0, 200);
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two strings of 16 MiB.
    EXPECT_TRUE(heard.substr(head.size(), file.size()) == file);
    EXPECT_THAT(heard.substr(head.size() + file.size()), HasSubstr("tServer"));
}

/// Each answer gives its status, type and length, and a connection stays open unless the request asks it to close.
TEST_F(ServerLimits, AnAnswerSaysItsLengthAndClosesOnlyWhenAsked)
{
    Start({});
    RawClient player(_Authority);
    player.Send(TimeSync);
    // The answer is nested JSON, so two closing braces mark its end.
    const std::string synced = player.HearUntil("}}").Heard();
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ";
    ASSERT_TRUE(synced.starts_with(head)) << synced;
    const std::size_t body = synced.find("\r\n\r\n") + 4;
    // The digits between the head and the blank line must equal the number of bytes after it. This
    // also requires Content-Length to be the last header.
    EXPECT_EQ(synced.substr(head.size(), body - 4 - head.size()), std::to_string(synced.size() - body));

    player.Clear();
    player.Send("GET /nothing HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(player.HearAll().IsClosed());
    // The length is that of "Not found." and its line break: 10 + 1 = 11.
    EXPECT_EQ(player.Heard(), "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                              "Content-Length: 11\r\n\r\nNot found.\n");
}

TEST_F(ServerLimits, AFullServerClosesWhoeverHasWaitedLongestWithoutAskingAndNoMember)
{
    constexpr std::size_t Most = 4;
    // With sixty seconds for a request, a close seen within the ten seconds of Patience must come
    // from the full server and not from the time limit.
    Start({._MaxConnections = Most, ._RequestTime = 60s});
    const std::unique_ptr<RawClient> member = Member();
    std::vector<std::unique_ptr<RawClient>> idle;
    // Three idle connections and the member make four, so the server is full. Each has sent the
    // start of a request, which does not count as asking.
    for (std::size_t count = 1; count < Most; ++count) {
        idle.push_back(std::make_unique<RawClient>(_Authority));
        idle.back()->Send("POST /account/syncTime HTTP/1.1\r\n");
    }
    std::vector<std::unique_ptr<RawClient>> players;
    for (std::size_t player = 0; player < 2; ++player) {
        players.push_back(std::make_unique<RawClient>(_Authority));
        players.back()->Send(TimeSync);
        EXPECT_THAT(players.back()->HearUntil("tServer").Heard(), HasSubstr("tServer")) << player;
        // Each new player pushes out the idle connection that came first: player 0 closes idle 0
        // and player 1 closes idle 1. The member is older than all of them and stays.
        EXPECT_TRUE(idle[player]->HearAll().IsClosed()) << player;
    }
    // Nothing is expected to happen here, so the wait is short instead of the full Patience.
    EXPECT_FALSE(idle.back()->HearAll(200ms).IsClosed());

    member->Send(Frame(R"({"type":"chat","channelId":"A","msg":{}})"));
    EXPECT_THAT(member->HearUntil("40103").Heard(), HasSubstr("40103"));
}

TEST_F(ServerLimits, ChatMembersLeaveRoomForPlayersOnAFullServer)
{
    constexpr std::size_t Most = 4;
    Start({._MaxConnections = Most, ._RequestTime = 60s});
    std::vector<std::unique_ptr<RawClient>> members;
    // Three members on a server for four take all the places that chat may have; the last one is
    // kept for players.
    for (std::size_t count = 0; count < Most - 1; ++count)
        members.push_back(Member());
    RawClient oneTooMany(_Authority);
    oneTooMany.Send(Upgrade);
    EXPECT_TRUE(oneTooMany.HearAll().IsClosed());
    // The connection is closed without the 101 that would have made it a WebSocket.
    EXPECT_THAT(oneTooMany.Heard(), Not(HasSubstr("101")));

    RawClient player(_Authority);
    player.Send(TimeSync);
    EXPECT_THAT(player.HearUntil("tServer").Heard(), HasSubstr("tServer"));
    for (const auto& member : members)
        EXPECT_FALSE(member->IsClosed());
}

TEST_F(ServerLimits, AnIdleChatMemberIsPingedAndDroppedOnlyWhenItDoesNotAnswer)
{
    Start({._ChatIdleTime = 400ms});
    const std::unique_ptr<RawClient> silent = Member(), answering = Member();
    // The final-frame bit 0x80 together with op code 9.
    constexpr char Ping = '\x89';
    for (int ping = 0; ping < 4; ++ping) {
        // Forgets the ping before, so that each round has to hear a new one.
        answering->Clear();
        ASSERT_THAT(answering->HearUntil(std::string(1, Ping)).Heard(), HasSubstr(std::string(1, Ping))) << ping;
        answering->Send(Frame("", 0xA));
    }
    EXPECT_FALSE(answering->IsClosed());
    // The silent member got a ping too, as the next line checks, but never sent the pong, and is
    // closed while the other one lives on through four pings.
    EXPECT_TRUE(silent->HearAll().IsClosed());
    EXPECT_THAT(silent->Heard(), HasSubstr(std::string(1, Ping)));
}

TEST_F(ServerLimits, SpeaksTlsWithTheCertificateItIsGivenAndNamesItsAddressesSo)
{
    const SelfSignedCertificate certificate, another;
    certificate.SaveCertificate(_Data / "certificate.pem");
    certificate.SaveKey(_Data / "key.pem");
    another.SaveKey(_Data / "another.pem");
    const auto tls = [&](const char* key) {
        return backend::Listening{._Tls = {(_Data / "certificate.pem").string(), (_Data / key).string()}};
    };
    // A key that does not belong to the certificate, or a missing file, stops the server at its
    // start and not at the first connection.
    EXPECT_THROW(Start(tls("another.pem")), Error);
    EXPECT_THROW(Start(tls("missing.pem")), Error);

    Start(tls("key.pem"));
    EXPECT_EQ(_Backend->Url(), "https://" + _Authority);
    // The certificate is made out to "localhost", so the name takes the place of the address in
    // front of the port.
    const std::string site = "localhost" + _Authority.substr(_Authority.rfind(':'));
    const std::string info =
        AskOverTls(_Authority, {{"GET /ServerInfo HTTP/1.1\r\nHost: " + site + "\r\nConnection: close\r\n\r\n", "}}"}},
                   certificate);
    // The addresses repeat the host that the client asked for, with the schemes for TLS: https for
    // the game and wss for chat.
    EXPECT_THAT(info, HasSubstr("\"https://" + site + "/\""));
    EXPECT_THAT(info, HasSubstr("\"wss://" + site + "/chat\""));
    // This client trusts a different certificate, so it breaks off before any request is sent.
    EXPECT_EQ(AskOverTls(_Authority, {{TimeSync, "}"}}, another), "no handshake");
    const std::string chat = AskOverTls(
        _Authority, {{Upgrade, "\r\n\r\n"}, {Frame(R"({"type":"join","channelIds":["A"]})"), "40100"}}, certificate);
    EXPECT_THAT(chat, HasSubstr("40100"));

    RawClient plain(_Authority);
    plain.Send(TimeSync);
    // A plain request on the TLS port must get no answer. The server may keep the connection open,
    // so the wait is limited to one second.
    EXPECT_THAT(plain.HearAll(1s).Heard(), Not(HasSubstr("tServer")));
}

} // namespace
} // namespace wl
