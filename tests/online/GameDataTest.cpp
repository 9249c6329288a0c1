/*
 * Downloads game data from a local folder server and checks what ends up in the device's csv
 * folder. Serve writes a file and lists it with a digest of the test's choosing. Load then
 * publishes that list encrypted, as the game expects it, and runs the loading routine for a few
 * frames. A good load calls its callback, while a refused one raises the restart signal, which the
 * fixture counts.
 */
#include "model/online/GameData.h"
#include "base/Folders.h"
#include "engine/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "model/core/SystemMgr.h"
#include "model/online/ConfigMgr.h"
#include "tests/FolderServer.h"
#include "tests/TempFolder.h"
#include "tests/model/SmallGame.h"

#include <algorithm>

namespace wl {
namespace {

/// The download of the game data from a folder that stands in for the data server.
class GameDataTest : public SmallGameTest {
protected:
    GameDataTest()
    {
        Application::Describe({._DataFolder = _Device.Path(), ._BuiltinFolder = ShareFolder() / "builtin"});
        ConfigMgr::LoadConfig();
        Network::SetLockStep(true);
        ConfigMgr::SetServerInfo(Json::Object({{"Live", Json::Object({{"CSV", _Server.Url()}})}}).Dump());
        SystemMgr::_OnRestart.Connect(_Listener, [this] { ++_Restarts; });
    }

    /// Serves the file, and lists it under that name with that digest.
    void Serve(const std::string& name, const std::string& bytes, const std::string& md5)
    {
        _Served.Write(name, bytes);
        _List.Add(Json::Object({{"File", name}, {"MD5", md5}}));
    }

    /// Tells whether the routine came to its end.
    bool Load()
    {
        _Served.Write("CSVList", CryptUtil::AESEncryptString(_List.Dump(), ConfigMgr::GetDataKey()));
        bool loaded = false;
        Component& title = _Engine.Persistent().AddChild().Add<Component>();
        title.StartRoutine(GameData::LoadCSV([&] { loaded = true; }));
        // Pumping comes before the step, so a finished transfer is there for the routine to pick
        // up in the same frame. Ten frames make one second of engine time.
        for (int frame = 0; frame < 10; ++frame) {
            Network::Pump(0);
            _Engine.Step(0.1);
        }
        return loaded;
    }

    TempFolder _Device, _Served;
    // Must be declared after _Served, whose path its initializer reads.
    FolderServer _Server{_Served.Path()};
    Json _List = Json::Array();
    Tracked _Listener;
    int _Restarts = 0;
};

TEST_F(GameDataTest, ADownloadIsKeptOnlyWhenItsDigestMatchesInEitherLetterCase)
{
    const std::string bytes = "rows of a table that this game does not know";
    std::string lower = Md5Text(bytes);
    // The parameter is an unsigned char because tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Serve("Extra", bytes, lower);
    EXPECT_TRUE(Load());
    EXPECT_EQ(_Restarts, 0);
    EXPECT_EQ(ReadFile(_Device / "csv" / "Extra"), bytes);

    // Starts a new list, so that "Other" is the sole file of the second load and the sole cause of
    // its failure.
    _List = Json::Array();
    // The digest belongs to another text, so the bytes arrive whole and are still refused.
    Serve("Other", bytes, Md5Text("what was published"));
    EXPECT_FALSE(Load());
    EXPECT_EQ(_Restarts, 1);
    EXPECT_FALSE(std::filesystem::exists(_Device / "csv" / "Other"));
}

TEST_F(GameDataTest, AListedNameThatIsNoPlainFileNameIsNeitherFetchedNorWritten)
{
    // Were the name taken as a path, "sub/../x" would be fetched and written as "x".
    std::filesystem::create_directories(_Served / "sub");
    // The file exists and its digest below is right, so for "sub/../x" nothing but the name can be
    // the ground for refusal.
    _Served.Write("x", "{}");
    for (const char* name : {"sub/../x", "../preferences.json", "..", ""}) {
        SCOPED_TRACE(name);
        _List = Json::Array({Json::Object({{"File", name}, {"MD5", Md5Text("{}")}})});
        const int restarts = _Restarts;
        // Each bad name must end its own load with exactly one more restart, so the count is
        // compared with the one before.
        EXPECT_FALSE(Load());
        EXPECT_EQ(_Restarts, restarts + 1);
    }
    // This is where "../preferences.json" would land when taken relative to the csv folder.
    EXPECT_FALSE(std::filesystem::exists(_Device / "preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(_Device / "csv" / "x"));
}

} // namespace
} // namespace wl
