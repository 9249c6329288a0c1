#include "playtest/ServerBench.h"

#include "backend/Backend.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "playtest/Process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wl::playtest {
namespace {

constexpr int WideKeys = 96000;
constexpr int HalfOpenConnections = 1100;
constexpr int ChatFloodLines = 2000;
constexpr rlim_t DefaultDescriptors = 1024;
constexpr auto Patience = std::chrono::seconds(30);

using Clock = std::chrono::steady_clock;

/// A socket that closes itself.
class Connection {
public:
    explicit Connection(std::uint16_t port)
    {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        if (_Socket < 0 || connect(_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Error("cannot connect to the server: {}", std::strerror(errno));
    }
    ~Connection()
    {
        if (_Socket >= 0)
            close(_Socket);
    }
    Connection(Connection&& other) noexcept : _Socket(std::exchange(other._Socket, -1)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection& operator=(Connection&&) = delete;

    /// False when the server has closed its side, or takes no more before the deadline.
    bool Send(std::string_view bytes, Clock::time_point deadline = Clock::now() + Patience) const
    {
        pollfd waiting{.fd = _Socket, .events = POLLOUT, .revents = 0};
        while (!bytes.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() < 0 || poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0)
                return false;
            const ssize_t sent = send(_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno == EAGAIN)
                continue;
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Whether something comes back before the deadline.
    bool Hears(Clock::time_point deadline) const
    {
        pollfd waiting{.fd = _Socket, .events = POLLIN, .revents = 0};
        while (Clock::now() < deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) > 0) {
                char byte = 0;
                return recv(_Socket, &byte, 1, MSG_PEEK) == 1;
            }
        }
        return false;
    }

    /// How often the text comes in what is heard until the deadline.
    std::size_t CountHeard(std::string_view text, Clock::time_point deadline) const
    {
        std::string heard;
        std::array<char, 4096> buffer{};
        while (Hears(deadline)) {
            const ssize_t size = recv(_Socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (size > 0)
                heard.append(buffer.data(), static_cast<std::size_t>(size));
        }
        std::size_t count = 0;
        for (std::size_t at = heard.find(text); at != std::string::npos; at = heard.find(text, at + 1))
            ++count;
        return count;
    }

private:
    int _Socket = socket(AF_INET, SOCK_STREAM, 0);
};

std::string Post(std::string_view path, std::string_view body)
{
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body);
}

/// Seconds until a time sync on a connection of its own is answered, or null.
Json TimeSyncWait(std::uint16_t port)
{
    const auto start = Clock::now();
    try {
        const Connection player(port);
        if (player.Send(Post("/account/syncTime", "")) && player.Hears(start + Patience))
            return std::round(std::chrono::duration<double>(Clock::now() - start).count() * 1000) / 1000;
    } catch (const Error&) {
    }
    return Json();
}

Json WideBody(std::uint16_t port)
{
    std::string body = "{";
    for (int key = 0; key < WideKeys; ++key)
        body += fmt::format("{}\"{}\":0", key == 0 ? "" : ",", key);
    body += "}";
    const Connection attacker(port);
    attacker.Send(Post("/home/get", body));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return TimeSyncWait(port);
}

Json HalfOpen(std::uint16_t port)
{
    std::vector<Connection> attackers;
    for (int count = 0; count < HalfOpenConnections; ++count) {
        attackers.emplace_back(port);
        attackers.back().Send("POST /account/syncTime HTTP/1.1\r\nHost: bench\r\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return TimeSyncWait(port);
}

/// A masked text frame.
std::string Frame(std::string_view message)
{
    std::string frame = {'\x81', static_cast<char>(0x80 | message.size()), 0, 0, 0, 0};
    return frame.append(message);
}

Json ChatFlood(std::uint16_t port)
{
    const Connection flooder(port);
    flooder.Send("GET /chat/Server HTTP/1.1\r\nHost: bench\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    flooder.CountHeard("101", Clock::now() + std::chrono::milliseconds(500));
    flooder.Send(Frame(R"({"type":"join","channelIds":["A"]})"));
    std::string burst;
    for (int count = 0; count < ChatFloodLines; ++count)
        burst += Frame(R"({"type":"chat","channelId":"A","msg":{"Text":"spam"}})");
    flooder.Send(burst);
    return static_cast<int>(flooder.CountHeard("40103", Clock::now() + std::chrono::seconds(2)));
}

/// Serves from a child process until the pipe closes, and gives its port.
pid_t StartServer(const std::filesystem::path& folder, int& port, int& stop)
{
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0)
        throw Error("cannot make a pipe: {}", std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        close(hold[1]);
        const rlimit limit{DefaultDescriptors, DefaultDescriptors};
        setrlimit(RLIMIT_NOFILE, &limit);
        const SystemClock clock;
        const backend::Backend server(clock, folder / "data", folder / "served");
        const std::string url = server.Url();
        const int bound = std::stoi(url.substr(url.rfind(':') + 1));
        write(ready[1], &bound, sizeof bound);
        char ignored = 0;
        read(hold[0], &ignored, 1);
        std::_Exit(EXIT_SUCCESS);
    }
    close(ready[1]);
    close(hold[0]);
    if (read(ready[0], &port, sizeof port) != sizeof port)
        throw Error("the server did not start");
    close(ready[0]);
    stop = hold[1];
    return child;
}

} // namespace

Json RunServerBench()
{
    std::signal(SIGPIPE, SIG_IGN);
    Json figures;
    for (const auto& [name, measure] : {std::pair{"wide_body_s", &WideBody}, std::pair{"half_open_s", &HalfOpen},
                                        std::pair{"chat_flood_relayed", &ChatFlood}}) {
        const ScratchFolder folder;
        std::filesystem::create_directories(folder.Path() / "served");
        int port = 0, stop = -1;
        const pid_t server = StartServer(folder.Path(), port, stop);
        figures.Set(name, measure(static_cast<std::uint16_t>(port)));
        close(stop);
        waitpid(server, nullptr, 0);
    }
    return figures;
}

} // namespace wl::playtest
