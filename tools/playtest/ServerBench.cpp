#include "playtest/ServerBench.h"

#include "backend/Backend.h"
#include "backend/store/Schema.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "playtest/Process.h"
#include "playtest/Tour.h"
#include "sdk/local/DeviceFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wl::playtest {
namespace {

/// Each timing is the median of rounds that alternate with those it is compared with, for a busy machine slows some.
constexpr int Rounds = 5;
constexpr double RoundSeconds = 0.4;
constexpr int UpsertedKeys = 16;
/// Clients that post at once to keep the server's one thread busy: with four or eight, it answers no more a second.
constexpr int LoadClients = 2;
/// What an account stored in 11 s on a server without room limits, a thousand to a request.
constexpr int AttackRows = 500000;
constexpr int AttackBatch = 1000;
constexpr int TriedRowsATable = 2000;
constexpr int WideKeys = 96000;
constexpr int HalfOpenConnections = 1100;
constexpr int ChatFloodLines = 2000;
constexpr rlim_t DefaultDescriptors = 1024;
constexpr auto AttackPatience = std::chrono::seconds(30);

using AttackClock = std::chrono::steady_clock;

// The client ----------------------------------------------------------------------------------------------------------

/// One keep-alive connection that posts and waits for each answer, as plainly as a script would.
class LoopbackClient {
public:
    explicit LoopbackClient(const std::string& url)
    {
        const std::size_t colon = url.rfind(':');
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _Socket = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (_Socket < 0 || connect(_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Error("Could not reach the server at {}: {}", url, std::strerror(errno));
    }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient() { close(_Socket); }

    /// The answer's "Data"; throws on a refusal.
    Json Post(const std::string& path, const std::string& token, const std::string& body)
    {
        const Json answer = Json::Parse(PostText(path, token, body));
        if (answer["Error"]["Post"] != "0")
            throw Error("{} was refused: {}", path, answer["Error"].Dump());
        return answer["Data"];
    }

    /// Whether the answer is not a refusal, without reading it all.
    static bool IsAnswered(std::string_view answer) { return answer.starts_with(R"({"Error":{"Post":"0")"); }

    std::string PostText(const std::string& path, const std::string& token, const std::string& body)
    {
        const std::string request = fmt::format("POST /{} HTTP/1.1\r\nHost: bench\r\nauth: {}\r\nContent-Type: "
                                                "application/json\r\nContent-Length: {}\r\n\r\n{}",
                                                path, token, body.size(), body);
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t written = send(_Socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                throw Error("The server hung up");
            sent += static_cast<std::size_t>(written);
        }
        std::size_t headEnd = std::string::npos;
        while ((headEnd = _Received.find("\r\n\r\n")) == std::string::npos)
            Receive();
        const std::string head = _Received.substr(0, headEnd);
        const std::size_t length = head.find("Content-Length: ");
        if (head.find(" 200 ") == std::string::npos || length == std::string::npos)
            throw Error("{} got {}", path, head.substr(0, head.find('\r')));
        const std::size_t size = std::stoul(head.substr(length + std::strlen("Content-Length: ")));
        while (_Received.size() < headEnd + 4 + size)
            Receive();
        std::string answer = _Received.substr(headEnd + 4, size);
        _Received.erase(0, headEnd + 4 + size);
        return answer;
    }

private:
    void Receive()
    {
        char buffer[1 << 16];
        const ssize_t got = recv(_Socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            throw Error("The server hung up");
        _Received.append(buffer, static_cast<std::size_t>(got));
    }

    int _Socket = -1;
    std::string _Received;
};

/// Signs the prepared player in, as the game does, and gives the account's token.
std::string SignIn(LoopbackClient& client, const std::string& platformToken)
{
    const Json player = client.Post("platform/player", platformToken, "");
    client.Post("account/authSocial", "",
                Json::Object({{"PlayerID", player["PlayerID"]}, {"Authorization", platformToken}}).Dump());
    const Json login = Json::Object({{"socialId", player["PlayerID"]},
                                     {"registerInfo", Json::Object({{"nation", Session::Country}})},
                                     {"Authorization", platformToken}});
    return client.Post("account/login", "", login.Dump())["accessToken"].AsString();
}

// Figures -------------------------------------------------------------------------------------------------------------

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Requests answered a second in a round, one after another.
double Rate(const std::function<void()>& request)
{
    const auto start = std::chrono::steady_clock::now();
    int count = 0;
    double seconds = 0;
    for (; seconds < RoundSeconds; seconds = SecondsSince(start)) {
        request();
        ++count;
    }
    return count / seconds;
}

/// Requests answered a second in a round by clients that post at once, each on a thread of its own and each waiting for
/// its own answers, so that the server is kept busy.
double LoadedRate(const std::vector<std::function<void()>>& requests)
{
    std::vector<double> rates(requests.size());
    std::vector<std::exception_ptr> failures(requests.size());
    std::latch ready(static_cast<std::ptrdiff_t>(requests.size()));
    {
        std::vector<std::jthread> clients;
        clients.reserve(requests.size());
        for (std::size_t client = 0; client < requests.size(); ++client)
            clients.emplace_back([&, client] {
                ready.arrive_and_wait();
                try {
                    rates[client] = Rate(requests[client]);
                } catch (...) {
                    failures[client] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return std::accumulate(rates.begin(), rates.end(), 0.0);
}

/// The median of the rounds, and their lowest and highest in "spread".
void SetMedian(Json& figures, const char* name, std::vector<double> rounds, double scale = 1)
{
    std::ranges::sort(rounds);
    const auto rounded = [scale](double figure) { return std::round(figure * scale) / scale; };
    figures.Set(name, rounded(rounds[rounds.size() / 2]));
    Json spread = figures["spread"].IsObject() ? figures["spread"] : Json::Object();
    figures.Set("spread", spread.Set(name, Json::Array({rounded(rounds.front()), rounded(rounds.back())})));
}

// How many requests are answered a second
// ------------------------------------------------------------------------------

/// A new player signed in on a connection of its own, who writes one item row at a time.
struct Writer {
    explicit Writer(backend::Backend& server)
        : _Client(server.Url()), _Token(SignIn(_Client, server.CreatePlayer(Session::Country, "")._PlatformToken))
    {
    }

    /// A whole row, as the game writes its items: a write of some columns would make the server read the stored row.
    void Upsert()
    {
        ++_Upserts;
        const Json row = Json::Object({{"Table", "T_Item"},
                                       {"ItemKey", _Upserts % UpsertedKeys},
                                       {"ItemValue", std::to_string(_Upserts)},
                                       {"ItemReset", "None"}});
        _Client.Post("legacy/UpsertTable", _Token, row.Dump());
    }

    LoopbackClient _Client;
    std::string _Token;
    int _Upserts = 0;
};

/// A server of its own, with a new player signed in. It keeps its saved games in a folder of the name and serves none.
struct Bench {
    Bench(const std::filesystem::path& folder, const char* name, backend::Durability durability)
        : _Server(_Clock, folder / name, folder, {}, durability), _Writer(_Server)
    {
    }

    double UpsertRate()
    {
        return Rate([this] { _Writer.Upsert(); });
    }

    /// The same writes from players who each write at once, on connections of their own.
    double LoadedUpsertRate()
    {
        while (std::ssize(_Others) < LoadClients)
            _Others.push_back(std::make_unique<Writer>(_Server));
        std::vector<std::function<void()>> requests;
        requests.reserve(_Others.size());
        for (const std::unique_ptr<Writer>& writer : _Others)
            requests.emplace_back([&writer = *writer] { writer.Upsert(); });
        return LoadedRate(requests);
    }

    VirtualClock _Clock;
    backend::Backend _Server;
    Writer _Writer;
    std::vector<std::unique_ptr<Writer>> _Others;
};

void MeasureHomeGets(Session& session, Json& figures)
{
    PrepareAccount(session, "late");
    // The client waits on this thread, so the server must serve on its own.
    session.Server().ServeOnCallersThread(false);
    LoopbackClient client(session.Server().Url());
    const std::string token = SignIn(client, DeviceFile(session.Options()._DataFolder).GetToken());
    // The others share the account, as a player's devices would.
    std::vector<std::unique_ptr<LoopbackClient>> others;
    others.reserve(LoadClients);
    for (int count = 0; count < LoadClients; ++count)
        others.push_back(std::make_unique<LoopbackClient>(session.Server().Url()));
    const auto homeGet = [&token](LoopbackClient& on) {
        return [&on, &token] {
            if (!LoopbackClient::IsAnswered(on.PostText("home/get", token, "")))
                throw Error("home/get was refused");
        };
    };
    std::vector<std::function<void()>> loaded;
    loaded.reserve(others.size());
    for (const std::unique_ptr<LoopbackClient>& other : others)
        loaded.push_back(homeGet(*other));
    std::vector<double> rounds, loadedRounds;
    for (int round = 0; round < Rounds; ++round) {
        rounds.push_back(Rate(homeGet(client)));
        loadedRounds.push_back(LoadedRate(loaded));
    }
    SetMedian(figures, "home_gets_s", rounds);
    SetMedian(figures, "loaded_home_gets_s", loadedRounds);
}

/// Writes in memory as the other figures are, and on the disk with and without waiting for it at each commit.
void MeasureUpserts(Json& figures)
{
    const ScratchFolder memory, disk(ScratchFolder::Place::Disk);
    Bench inMemory(memory.Path(), "synced", backend::Durability::Synced);
    Bench synced(disk.Path(), "synced", backend::Durability::Synced);
    Bench unsynced(disk.Path(), "unsynced", backend::Durability::Unsynced);
    std::vector<double> memoryRates, loadedRates, syncedRates, unsyncedRates, costs;
    for (int round = 0; round < Rounds; ++round) {
        memoryRates.push_back(inMemory.UpsertRate());
        loadedRates.push_back(inMemory.LoadedUpsertRate());
        syncedRates.push_back(synced.UpsertRate());
        unsyncedRates.push_back(unsynced.UpsertRate());
        costs.push_back(unsyncedRates.back() / syncedRates.back());
    }
    SetMedian(figures, "upserts_s", memoryRates);
    SetMedian(figures, "loaded_upserts_s", loadedRates);
    SetMedian(figures, "disk_upserts_s", syncedRates);
    SetMedian(figures, "unsynced_disk_upserts_s", unsyncedRates);
    constexpr double Hundredths = 100;
    SetMedian(figures, "synced_write_cost", costs, Hundredths);
}

// The largest account
// --------------------------------------------------------------------------------------------------

double Megabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(std::strlen(field))) / 1024;
    return 0;
}

/// A key unlike any other of the table's, made of the row's number.
Json SyntheticRow(const backend::Table& table, int number)
{
    Json row = Json::Object({{"Table", table._Name}});
    for (int key = 0; key < table._KeyCount; ++key) {
        const backend::Column& column = table._Columns[static_cast<std::size_t>(key)];
        row.Set(column._Name,
                column._Type == backend::Column::Type::Text ? Json("k" + std::to_string(number)) : Json(number));
    }
    return row;
}

/// Tries to store as much as an attacker would, and then reads it all back.
void MeasureLargeAccount(Json& figures)
{
    const ScratchFolder folder;
    VirtualClock clock;
    backend::Backend server(clock, folder.Path() / "data", folder.Path());
    const backend::Backend::NewPlayer player = server.CreatePlayer(Session::Country, "");
    LoopbackClient client(server.Url());
    const std::string token = SignIn(client, player._PlatformToken);

    // Each kind of row until the server refuses it.
    const auto start = std::chrono::steady_clock::now();
    for (int first = 1; first <= AttackRows; first += AttackBatch) {
        Json pieces = Json::Array();
        for (int id = first; id < first + AttackBatch; ++id)
            pieces.Add(Json::Object({{"ID", id}, {"Key", 1}, {"Grade", 0}}));
        if (!client.IsAnswered(client.PostText("zodiac/Gacha", token, Json::Object({{"Zodiac", pieces}}).Dump())))
            break;
    }
    for (const backend::Table& table : backend::Table::All())
        for (int number = 1; table._KeyCount > 0 && number <= TriedRowsATable; ++number)
            if (!client.IsAnswered(client.PostText("legacy/UpsertTable", token, SyntheticRow(table, number).Dump())))
                break;
    figures.Set("large_account_fill_s", std::round(SecondsSince(start) * 10) / 10);

    // The peak is counted from here, so that it is the request's alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = Megabytes("VmRSS:");
    const auto asked = std::chrono::steady_clock::now();
    const std::string answer = client.PostText("home/get", token, "");
    figures.Set("large_account_home_ms", std::round(SecondsSince(asked) * 1000));
    figures.Set("large_account_home_mb", std::round(Megabytes("VmHWM:") - before));
    // Each row is an object of plain values, and no stored text holds a brace; the frame, its error and its data are
    // the three others. Parsing it all would take longer than the server did.
    constexpr std::ptrdiff_t FrameObjects = 3;
    figures.Set("large_account_rows", std::ranges::count(answer, '{') - FrameObjects);
}

// What a player waits for while others mean harm
// ---------------------------------------------------------------------------

/// A socket that closes itself.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port)
    {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        if (_Socket < 0 || connect(_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Error("cannot connect to the server: {}", std::strerror(errno));
    }
    ~RawConnection()
    {
        if (_Socket >= 0)
            close(_Socket);
    }
    RawConnection(RawConnection&& other) noexcept : _Socket(std::exchange(other._Socket, -1)) {}
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection& operator=(RawConnection&&) = delete;

    /// False when the server has closed its side, or takes no more before the deadline.
    bool Send(std::string_view bytes, AttackClock::time_point deadline = AttackClock::now() + AttackPatience) const
    {
        pollfd waiting{.fd = _Socket, .events = POLLOUT, .revents = 0};
        while (!bytes.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - AttackClock::now());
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
    bool Hears(AttackClock::time_point deadline) const
    {
        pollfd waiting{.fd = _Socket, .events = POLLIN, .revents = 0};
        while (AttackClock::now() < deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - AttackClock::now());
            if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) > 0) {
                char byte = 0;
                return recv(_Socket, &byte, 1, MSG_PEEK) == 1;
            }
        }
        return false;
    }

    /// How often the text comes in what is heard until the deadline.
    std::size_t CountHeard(std::string_view text, AttackClock::time_point deadline) const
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

std::string RawPost(std::string_view path, std::string_view body)
{
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body);
}

/// Seconds until a time sync on a connection of its own is answered, or null.
Json TimeSyncWait(std::uint16_t port)
{
    const auto start = AttackClock::now();
    try {
        const RawConnection player(port);
        if (player.Send(RawPost("/account/syncTime", "")) && player.Hears(start + AttackPatience))
            return std::round(std::chrono::duration<double>(AttackClock::now() - start).count() * 1000) / 1000;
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
    const RawConnection attacker(port);
    attacker.Send(RawPost("/home/get", body));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return TimeSyncWait(port);
}

Json HalfOpen(std::uint16_t port)
{
    std::vector<RawConnection> attackers;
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
    const RawConnection flooder(port);
    flooder.Send("GET /chat/Server HTTP/1.1\r\nHost: bench\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    flooder.CountHeard("101", AttackClock::now() + std::chrono::milliseconds(500));
    flooder.Send(Frame(R"({"type":"join","channelIds":["A"]})"));
    std::string burst;
    for (int count = 0; count < ChatFloodLines; ++count)
        burst += Frame(R"({"type":"chat","channelId":"A","msg":{"Text":"spam"}})");
    flooder.Send(burst);
    return static_cast<int>(flooder.CountHeard("40103", AttackClock::now() + std::chrono::seconds(2)));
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

/// Each against a server of its own.
void MeasureAttacks(Json& figures)
{
    std::signal(SIGPIPE, SIG_IGN);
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
}

} // namespace

Launch MeasureServer(Session& session, Json& figures)
{
    MeasureHomeGets(session, figures);
    MeasureUpserts(figures);
    MeasureLargeAccount(figures);
    MeasureAttacks(figures);
    return Launch::Last;
}

} // namespace wl::playtest
