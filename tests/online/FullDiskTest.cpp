/*
 * Runs the signed-in game, the sign-in and the downloads while the disk has no room, and checks
 * that the player gets a "CannotSave" dialog. A FullDisk object keeps the disk full for as long as
 * it lives, so the braces and RunOnAFullDisk mark the spans without room. The fixture counts
 * restarts, and Dismiss closes the open dialog and hands back its message, which lets the tests
 * tell what happens before a dialog is closed from what happens after.
 */
#include "tests/FullDisk.h"
#include "base/Folders.h"
#include "engine/Application.h"
#include "model/core/AssetBundles.h"
#include "model/core/SystemMgr.h"
#include "model/online/GameData.h"
#include "model/online/NetworkMgr.h"
#include "model/online/RequestSender.h"
#include "tests/FolderServer.h"
#include "tests/online/PublisherFixture.h"

namespace wl {
namespace {

class OnAFullDisk : public PublisherTest {
protected:
    OnAFullDisk()
    {
        Application::Describe({._DataFolder = _Data.Path(), ._BuiltinFolder = ShareFolder() / "builtin"});
        SystemMgr::_OnRestart.Connect(_Listener, [this] { ++_Restarts; });
    }

    /// One frame a second.
    void Run(int seconds)
    {
        for (int frame = 0; frame < seconds; ++frame) {
            _Engine.Step(1);
            Settle();
        }
    }

    void RunOnAFullDisk(int seconds)
    {
        const FullDisk full;
        Run(seconds);
    }

    /// Closes the open dialog, and gives its message.
    std::string Dismiss()
    {
        // Empties _Dialog before calling the handler, so a dialog that the handler opens is kept.
        // With no dialog open, value() throws and the test fails.
        const Notice::Dialog dialog = std::exchange(_Dialog, {}).value();
        dialog._OnClose();
        return dialog._Message;
    }

    int _Restarts = 0;
};

TEST_F(OnAFullDisk, ThePlayerIsToldAndTheWritesWaitForRoom)
{
    SignIn();
    // Calls the backend directly, so these requests pass neither the network nor the game's own
    // request queue.
    const auto post = [this](const char* path, const Json& body) {
        return Json::Parse(_Backend->Handle({._IsPost = true, ._Path = path, ._Body = body.Dump()})._Body)["Data"];
    };
    // The social sign-in comes first, then the login under the same authorization, whose access
    // token the game's later posts need.
    post("/account/authSocial", Json::Object({{"PlayerID", 1}, {"Authorization", OrvekMgr::GetAuthorization()}}));
    const Json login = Json::Parse(R"({"socialId":1,"registerInfo":{"nation":"GLB"}})")
                           .Set("Authorization", OrvekMgr::GetAuthorization());
    Player::SetToken(post("/account/login", login)["accessToken"].AsString());
    _Engine.Persistent().AddChild().Add<RequestSender>();
    Run(1);
    NetworkMgr::StartPost();

    {
        const FullDisk full;
        Player::SetOffline(1234, true); // Also schedules a reminder in the device's file.
        Run(300);
    }
    // Taking the errors also clears them from the log.
    EXPECT_FALSE(Log::TakeErrors().empty()) << "the server's log says why";
    EXPECT_EQ(_Restarts, 0);
    EXPECT_EQ(Dismiss(), "CannotSave");
    // There is room again, and the value set while the disk was full still reaches the backend's
    // table: the write was held and not lost.
    Run(5);
    EXPECT_EQ(_Backend->ReadRows(1, "T_Player")[0]["Offline"].AsInt(), 1234);
}

TEST_F(OnAFullDisk, NoAccountIsMadeWhoseSecretTheDeviceCannotKeep)
{
    {
        const FullDisk full;
        SignIn();
    }
    // Zero shows that the failure to save stopped the sign-in before an account was asked for.
    EXPECT_EQ(_SignIns, 0);
    EXPECT_EQ(Dismiss(), "CannotSave");
}

TEST_F(OnAFullDisk, ADownloadSaysWhyBeforeItRestarts)
{
    ConfigMgr::LoadConfig();
    const FolderServer server(ShareFolder() / "served");
    const std::string& served = server.Url();
    const Json addresses = Json::Object({{"CSV", served + "/csv"}, {"AssetBundles", served + "/bundles"}});
    ConfigMgr::SetServerInfo(Json::Object({{"Live", addresses}}).Dump());
    Component& title = _Engine.Persistent().AddChild().Add<Component>();

    title.StartRoutine(GameData::LoadCSV([] {}));
    RunOnAFullDisk(10);
    // No restart has happened while the dialog is still open.
    EXPECT_EQ(_Restarts, 0);
    EXPECT_EQ(Dismiss(), "CannotSave");

    title.StartRoutine(AssetBundles::CheckAssetBundle([] {}));
    // Runs with room first, so that the check gets as far as offering the download. Only the
    // download itself then meets the full disk.
    Run(200);
    Dismiss(); // The offer to download.
    RunOnAFullDisk(10);
    EXPECT_EQ(Dismiss(), "CannotSave");
    EXPECT_EQ(_Restarts, 2);
}

} // namespace
} // namespace wl
