/// Two players on one whiskerline-server, which runs as a process of its own on the system clock. One plays through
/// the game's request queue and chat connection; the other speaks the wire by hand.
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/net/WebSocket.h"
#include "model/core/Accumulate.h"
#include "model/core/PrefsMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/RequestQueue.h"
#include "model/online/RequestSender.h"
#include "model/online/WebSocketMgr.h"
#include "tests/TempFolder.h"
#include "tests/model/SmallGame.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

// POSIX leaves the declaration of environ to the program. It goes to posix_spawn, so the server
// runs with the same environment as the tests.
extern char** environ;

namespace wl {
namespace {

// Real time that one PumpUntil call may take. A nested call has a deadline of its own, so waits
// can add up beyond this.
constexpr double PatienceSeconds = 20;

// Binds a throwaway socket to port 0, for which the kernel picks an unused port, and reads the
// choice back with getsockname. The socket is closed before the return, because the server has to
// bind the same port itself.
int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!found)
        throw Error("no free port: {}", std::strerror(errno));
    return ntohs(address.sin_port);
}

/// Pumps the network, and the frames of whatever is given, until the condition holds or patience runs out.
bool PumpUntil(const std::function<bool()>& condition, const std::function<void()>& frame = {})
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(PatienceSeconds);
    // The condition is looked at before the deadline, so one that already holds returns true
    // without pumping, and one that came true during the last sleep still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Network::Pump(0.02);
        if (frame)
            frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Runs the server on a loopback port with a data folder of its own. The constructor returns only
// once the server has answered a request, so a test can use Url() at once.
class ServerProcess {
public:
    ServerProcess()
    {
        const std::string listen = "127.0.0.1:" + std::to_string(FreePort());
        const std::string data = _Data.Path().string();
        std::vector<std::string> words{WL_SERVER, "--listen", listen, "--data-dir", data};
        // These pointers lead into the strings in words, so words must stay unchanged until
        // posix_spawn has returned.
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_Pid, WL_SERVER, nullptr, nullptr, argv.data(), environ) != 0)
            throw Error("cannot start {}", WL_SERVER);
        _Url = "http://" + listen;
        // A request made before the server listens fails, so each round makes a new one and waits
        // for it to finish before judging it.
        const bool up = PumpUntil([this] {
            const HttpRequest probe = HttpRequest::Get(_Url + "/ServerInfo");
            PumpUntil([&] { return probe.IsDone(); });
            return !probe.Failed();
        });
        if (!up) {
            // A constructor that throws gets no destructor call, so the process has to be ended
            // here.
            Stop();
            throw Error("whiskerline-server did not answer at {}", _Url);
        }
    }

    ~ServerProcess() { Stop(); }

    const std::string& Url() const { return _Url; }

private:
    // waitpid blocks until the process has gone and collects its exit status, so no zombie is
    // left. The destructor body calls this before the members are destroyed, so _Data outlives the
    // server.
    void Stop() const
    {
        kill(_Pid, SIGTERM);
        int status = 0;
        waitpid(_Pid, &status, 0);
    }

    TempFolder _Data;
    pid_t _Pid = 0;
    std::string _Url;
};

/// One request, answered with something that is no refusal.
Json Post(const std::string& url, const std::string& path, const std::string& token, const Json& body = Json::Object())
{
    const HttpRequest request = HttpRequest::Post(url + "/" + path, body.Dump(), {{"auth", token}});
    EXPECT_TRUE(PumpUntil([&] { return request.IsDone(); })) << path;
    const Json answer = Json::Parse(request.Body());
    EXPECT_EQ(answer["Error"]["Post"], "0") << path << ": " << answer["Error"].Dump();
    return answer["Data"];
}

/// A new guest's sign-in, as the title makes it, up to the login token.
std::string SignIn(const std::string& url)
{
    const Json guest = Post(url, "platform/signIn", "", Json::Object({{"Provider", 0}, {"Secret", RandomToken()}}));
    Post(url, "account/authSocial", "",
         Json::Object({{"PlayerID", guest["PlayerID"]}, {"Authorization", guest["Token"]}}));
    const Json login = Json::Object({{"socialId", guest["PlayerID"]},
                                     {"registerInfo", Json::Object({{"nation", "GLB"}})},
                                     {"Authorization", guest["Token"]}});
    return Post(url, "account/login", "", login)["accessToken"].AsString();
}

/// A player who speaks the wire by hand.
class Peer {
public:
    // _Url is declared before _Token and so is set first. SignIn must read the member, since url
    // has been moved from.
    Peer(std::string url, const std::string& name, int stages) : _Url(std::move(url)), _Token(SignIn(_Url))
    {
        EXPECT_EQ(Ask("legacy/NameCheck", Json::Object({{"Name", name}, {"CheckOnly", 0}}))["Result"], 0);
        Ask("legacy/UpsertTable",
            Json::Object({{"Table", "T_Accumulate"}, {"AccumulateKey", "StageClear"}, {"AccumulateValue", stages}}));
        _IDX = Ask("home/get")["Player"][0]["IDX"].AsString();
    }

    Json Ask(const std::string& path, const Json& body = Json::Object()) const
    {
        return Post(_Url, path, _Token, body);
    }

    void Say(const std::string& line)
    {
        const Json message = Json::Object(
            {{"type", "chat"}, {"ID", _IDX}, {"Rank", 1}, {"name", "Luna"}, {"chat", line}, {"profile", 0}});
        _Chat.Send(Json::Object({{"type", "chat"}, {"channelId", "GLB0"}, {"msg", message}}).Dump());
    }

    /// Reads what has come, and tells whether any of it holds the text.
    bool Hears(const std::string& text)
    {
        // Joining has to wait for the Open event. Message texts pile up in _Heard, so a text that
        // came in an earlier call is still found.
        for (const WebSocket::Event& event : _Chat.TakeEvents())
            if (event._Kind == WebSocket::Event::Kind::Open)
                _Chat.Send(R"({"type":"join","channelIds":["GLB99","GLB0"]})");
            else if (event._Kind == WebSocket::Event::Kind::Message)
                _Heard += event._Text;
        return _Heard.find(text) != std::string::npos;
    }

    void Join()
    {
        _Chat.Connect();
        ASSERT_TRUE(PumpUntil([this] { return Hears("40100"); }));
    }

    std::string _IDX;

private:
    std::string _Url, _Token;
    // Everything from the first colon on is kept, so only the scheme changes, from http to ws.
    WebSocket _Chat{"ws" + _Url.substr(_Url.find(':')) + "/chat/Server"};
    std::string _Heard;
};

class TwoPlayers : public SmallGameTest {
protected:
    TwoPlayers()
    {
        Network::SetLockStep(false);
        const std::string& url = _Server.Url();
        ConfigMgr::SetConfig(R"({"Market":"1","Type":"Live"})");
        const Json live = Json::Object({{"IP", url + "/"}, {"Socket", "ws" + url.substr(url.find(':')) + "/chat"}});
        ConfigMgr::SetServerInfo(Json::Object({{"Review", 999999}, {"Live", live}}).Dump());
        PrefsMgr::SetCountry("GLB");
        // Country GLB and channel 0 are what Peer writes as GLB0 on the wire.
        PrefsMgr::SetChannel(0);
        PrefsMgr::SetChannelChange(false);
        NetworkMgr::_OnRanking.Connect(_Listener, [this](const Ranking& ranking) { _Ranking = ranking; });
        WebSocketMgr::_OnTalk.Connect(_Listener, [this](const ChatLine& line) { _Talk.push_back(line); });
    }

    // The body runs before the members are destroyed, so the chat is closed while the server is
    // still up.
    ~TwoPlayers() override { WebSocketMgr::DisConnect(); }

    /// Runs frames of the game until the condition holds.
    bool Until(const std::function<bool()>& condition)
    {
        return PumpUntil(condition, [this] {
            _Engine.Step(0.02);
            WebSocketMgr::Update(0.02);
        });
    }

    ServerProcess _Server;
    Tracked _Listener;
    std::optional<Ranking> _Ranking;
    std::vector<ChatLine> _Talk;
};

TEST_F(TwoPlayers, SeeEachOtherInTheChatAndTheRankingAndABlockOutlastsASignIn)
{
    Peer luna(_Server.Url(), "Luna", 9);

    // Tom plays the game: his name and his stages go through its request queue.
    const std::string token = SignIn(_Server.Url());
    Player::SetToken(token);
    _Engine.Persistent().AddChild().Add<RequestSender>();
    NetworkMgr::StartPost();
    std::string stored;
    NetworkMgr::_OnNameStored.Connect(_Listener, [&](const std::string& name) { stored = name; });
    NetworkMgr::NameCheck("Tom", false);
    ASSERT_TRUE(Until([&] { return stored == "Tom"; }));
    Player::SetName("Tom");
    // The write is made ahead of the ranking request, which must already count these 5 stages:
    // against Luna's 9, Tom comes second.
    Accumulate::SetData(Stat::StageClear, 5, true);
    NetworkMgr::SelectRanking(Ranking::Stages);
    ASSERT_TRUE(Until([this] { return _Ranking.has_value(); }));
    ASSERT_EQ(_Ranking->_Rows.size(), 2u);
    EXPECT_EQ(_Ranking->_Rows[0]._Name, "Luna");
    EXPECT_EQ(_Ranking->_Rows[1]._Name, "Tom");
    EXPECT_EQ(_Ranking->_MyRank, 2);
    const Json seen = luna.Ask("legacy/SelectRanking", Json::Object({{"Country", "GLB"}, {"Type", 0}}));
    EXPECT_EQ(seen["MyRank"], 1);
    EXPECT_EQ(seen["Ranking"][1]["Name"], "Tom");
    EXPECT_EQ(seen["Ranking"][1]["Score"], 5);

    luna.Join();
    WebSocketMgr::Connect();
    int frames = 0;
    ASSERT_TRUE(Until([&] {
        // A line said before Tom is in the channel may not reach him, so Luna repeats hers at
        // frames 0, 25, 50 and so on.
        if (frames++ % 25 == 0)
            luna.Say("Any bites?");
        return !_Talk.empty();
    })) << "Luna's line reaches Tom";
    EXPECT_EQ(_Talk[0]._Name, "Luna");
    EXPECT_EQ(_Talk[0]._ID, luna._IDX);
    WebSocketMgr::Chat(2, "Plenty");
    ASSERT_TRUE(Until([&] { return luna.Hears(R"("name":"Tom")") && luna.Hears("Plenty"); })) << "and Tom's hers";

    Player::SetBlock(_Talk[0]._ID, _Talk[0]._Name, true);
    bool blocked = false;
    // The block has to be on the server before Reset empties the memory; otherwise the last checks
    // would have nothing to load.
    RequestQueue::AfterStored([&] { blocked = true; });
    ASSERT_TRUE(Until([&] { return blocked; }));
    Player::Reset();
    // Shows that the block is gone from memory, so the final check can pass only through the row
    // read back from the server.
    ASSERT_FALSE(Player::CheckBlock(luna._IDX));
    std::vector<WireRow> blocks;
    const Json home = Post(_Server.Url(), "home/get", token);
    for (const Json& row : home["Block"])
        blocks.push_back(WireRow::FromJson(row));
    LoadHome("T_Block", blocks);
    EXPECT_TRUE(Player::CheckBlock(luna._IDX));
    EXPECT_EQ(Player::GetBlockIDX(0), luna._IDX);
}

} // namespace
} // namespace wl
