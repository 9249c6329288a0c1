#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/RequestQueue.h"
#include "model/online/RequestSender.h"
#include "tests/online/PublisherFixture.h"

namespace wl {
namespace {

using testing::ElementsAre;

/// A signed-in game on the real backend, whose writes the network loses while it is out.
class UnsentWrites : public PublisherTest {
protected:
    UnsentWrites()
    {
        Application::Describe({._DataFolder = _Device.Path()});
        Preferences::Open(_Device / "preferences.json");
        SignIn();
        Network::SetFaultHook([this](std::string_view url, std::string_view) {
            const std::string_view path = url.substr(url.find('/', url.find("//") + 2) + 1);
            if (!path.starts_with("platform/"))
                _Paths.emplace_back(path);
            return _Outage && path.starts_with("legacy/") ? NetFault{NetFault::Kind::Drop} : NetFault();
        });
        _Engine.Persistent().AddChild().Add<RequestSender>();
    }

    /// The game starts anew, with nothing in memory, and logs in. The small game cannot read all of the home data,
    /// which only the title would mind.
    void Launch()
    {
        SystemMgr::MoveScene(SceneName::Stage, true);
        RequestQueue::Clear();
        RequestQueue::ForgetKeptWrites();
        Preferences::Open(_Device / "preferences.json");
        _Paths.clear();
        NetworkMgr::StartPost();
        NetworkMgr::TokenCheck();
        Run(10);
    }

    void Run(int seconds)
    {
        for (int frame = 0; frame < seconds; ++frame) {
            _Engine.Step(1);
            Settle();
        }
    }

    int StoredOffline() { return _Backend->ReadRows(1, "T_Player")[0]["Offline"].AsInt(); }

    TempFolder _Device;
    std::vector<std::string> _Paths;
    bool _Outage = false;
};

TEST_F(UnsentWrites, ThoseLeftWhenTheGameQuitComeAtTheNextLoginBeforeTheHomeDataAndOnlyOnce)
{
    Launch();
    ASSERT_THAT(_Paths, ElementsAre("account/authSocial", "account/login", "home/get"));

    _Outage = true;
    Player::SetOffline(1234, true);
    Run(3);
    SystemMgr::Quit();
    _Outage = false;
    Launch();
    EXPECT_THAT(_Paths, ElementsAre("account/authSocial", "account/login", "legacy/UpsertTable", "home/get"));
    EXPECT_EQ(StoredOffline(), 1234);

    // A later value, once stored, is not undone by the copy at the launch after the game died.
    Player::SetOffline(5678, true);
    Run(3);
    Launch();
    EXPECT_THAT(_Paths, ElementsAre("account/authSocial", "account/login", "home/get"));
    EXPECT_EQ(StoredOffline(), 5678);

    // Kept through an outage that restarts the game, and then through its death in the title.
    _Outage = true;
    Player::SetOffline(9012, true);
    Run(30);
    _Outage = false;
    Launch();
    EXPECT_EQ(StoredOffline(), 9012);
}

TEST_F(UnsentWrites, TheCopyTakesTheNewerValueThatIsTriedWhileTheServerIsStillOut)
{
    Launch();
    _Outage = true;
    Player::SetOffline(1111, true);
    Run(3);
    SystemMgr::Quit();
    Launch();
    // The server is still out: the copy's write is tried again with a newer value, and then the game dies.
    Player::SetOffline(2222, true);
    Run(6);
    _Outage = false;
    Launch();
    EXPECT_EQ(StoredOffline(), 2222);
}

} // namespace
} // namespace wl
