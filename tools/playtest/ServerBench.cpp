#include "playtest/ServerBench.h"

#include "backend/Backend.h"
#include "backend/store/Schema.h"
#include "base/Log.h"
#include "playtest/Process.h"
#include "playtest/Tour.h"
#include "sdk/local/DeviceFile.h"

#include <chrono>
#include <cstring>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl::playtest {
namespace {

constexpr double MeasuredSeconds = 2;
constexpr int UpsertedKeys = 16;
/// What an account stored in 11 s on a server without room limits, a thousand to a request.
constexpr int AttackRows = 500000;
constexpr int AttackBatch = 1000;
constexpr int TriedRowsATable = 2000;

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
    const Json login = Json::Object(
        {{"socialId", player["PlayerID"]}, {"registerInfo", Json::Object({{"nation", Session::Country}})}});
    return client.Post("account/login", "", login.Dump())["accessToken"].AsString();
}

/// Requests answered a second, one after another.
double Rate(const std::function<void()>& request)
{
    const auto start = std::chrono::steady_clock::now();
    int count = 0;
    double seconds = 0;
    for (; seconds < MeasuredSeconds;
         seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()) {
        request();
        ++count;
    }
    return std::round(count / seconds);
}

double UpsertRate(LoopbackClient& client, const std::string& token)
{
    int number = 0;
    return Rate([&] {
        ++number;
        const Json row = Json::Object(
            {{"Table", "T_Item"}, {"ItemKey", number % UpsertedKeys}, {"ItemValue", std::to_string(number)}});
        client.Post("legacy/UpsertTable", token, row.Dump());
    });
}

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
    backend::Backend server(clock, folder.Path(), folder.Path());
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
    figures.Set("large_account_fill_s",
                std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 10) / 10);

    // The peak is counted from here, so that it is the request's alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = Megabytes("VmRSS:");
    const auto asked = std::chrono::steady_clock::now();
    const std::string answer = client.PostText("home/get", token, "");
    figures.Set("large_account_home_ms",
                std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count() * 1000));
    figures.Set("large_account_home_mb", std::round(Megabytes("VmHWM:") - before));
    // Each row is an object of plain values, and no stored text holds a brace; the frame, its error and its data are
    // the three others. Parsing it all would take longer than the server did.
    constexpr std::ptrdiff_t FrameObjects = 3;
    figures.Set("large_account_rows", std::ranges::count(answer, '{') - FrameObjects);
}

} // namespace

Launch MeasureServer(Session& session, Json& figures)
{
    PrepareAccount(session, "late");
    {
        LoopbackClient client(session.Server().Url());
        const std::string token = SignIn(client, DeviceFile(session.Options()._DataFolder).GetToken());
        figures.Set("home_gets_s", Rate([&] {
                        if (!LoopbackClient::IsAnswered(client.PostText("home/get", token, "")))
                            throw Error("home/get was refused");
                    }));
    }
    const ScratchFolder memory;
    // A synced write waits for the disk, which the folder in memory of the other figures does not have.
    const std::filesystem::path disk = std::filesystem::temp_directory_path() / "whiskerline-bench-upserts";
    const struct {
        std::filesystem::path _Folder;
        backend::Durability _Durability;
        const char* _Figure;
    } runs[] = {{memory.Path(), backend::Durability::Synced, "upserts_s"},
                {disk, backend::Durability::Synced, "disk_upserts_s"},
                {disk, backend::Durability::Unsynced, "unsynced_disk_upserts_s"}};
    for (const auto& run : runs) {
        std::filesystem::remove_all(disk);
        std::filesystem::create_directories(disk);
        VirtualClock clock;
        backend::Backend server(clock, run._Folder / "upserts", run._Folder, backend::Backend::AnyLoopbackPort,
                                run._Durability);
        const backend::Backend::NewPlayer player = server.CreatePlayer(Session::Country, "");
        LoopbackClient client(server.Url());
        figures.Set(run._Figure, UpsertRate(client, SignIn(client, player._PlatformToken)));
    }
    std::filesystem::remove_all(disk);
    MeasureLargeAccount(figures);
    return Launch::Last;
}

} // namespace wl::playtest
