/*
 * Runs the bundle check against a web server that serves a temporary folder, and compares the
 * events it raises and the files it leaves behind. Configure() picks the platform's folder on that
 * server, Serve() puts a bundle there and returns its list entry, and Check() publishes the list,
 * steps the engine and returns the events. Status keys, dialog messages, restarts and the final
 * callback go into one sequence, so their order can be compared.
 */
#include "model/core/AssetBundles.h"

#include "engine/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/render/Picture.h"
#include "model/core/Notice.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "tests/FolderServer.h"
#include "tests/TempFolder.h"
#include "tests/model/Fixture.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace wl {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The server is a folder on a web server of the test's own.
class AssetBundlesTest : public ModelTest {
protected:
    AssetBundlesTest()
    {
        Application::Describe({._DataFolder = _Folder / "data", ._BuiltinFolder = _Folder / "builtin"});
        Network::SetLockStep(true);
        Configure("Desktop", true);
        ConfigMgr::SetServerInfo(Json::Object({{"Live", _Addresses}, {"Test", _Addresses}}).Dump());
        CSVMgr::LoadString("Key,English\nBundleSize,{0} MB\n");
        CSVMgr::SetLanguage("English");

        Notice::_OnOneButton.Connect(_Title, [this](const Notice::Dialog& dialog) {
            _Events.push_back(dialog._Message);
            dialog._OnClose();
        });
        AssetBundles::_OnStatus.Connect(_Title, [this](const std::string& key) { _Events.push_back(key); });
        SystemMgr::_OnRestart.Connect(_Title, [this] { _Events.push_back("restart"); });
    }

    void Configure(const std::string& platform, bool useBundles)
    {
        ConfigMgr::SetConfig(
            Json::Object({{"Platform", platform}, {"AssetBundle", useBundles}, {"Language", Json::Array({"English"})}})
                .Dump());
        // Serve() and Check() write below _Site, so a new platform must be configured before
        // either is called.
        _Site = "server/" + platform;
        // The arrays are read side by side: Item is packed, with one bundle textures/item, and
        // Skin is not, with a bundle for a picture such as textures/skin/cat0.
        _Folder.Write(_Site / "AssetBundleSetting",
                      R"({"Group": ["Textures", "Textures"], "Type": ["Item", "Skin"], "Packed": [true, false]})");
    }

    /// Serves a pack with one picture of that width, and gives its entry of the list.
    Json Serve(const fs::path& bundle, const std::string& picture, int width, std::int64_t size = 0)
    {
        const fs::path file = _Folder / _Site / bundle;
        const std::string index = picture + " " + std::to_string(width) + " 1 1 0 0 0 0 0 0 0 0 1 1 0 0 0 0\n";
        fs::create_directories(file.parent_path());
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The source does not copy index (its last argument is 0), and the data is read only at
        // zip_close(), so index must live until then.
        zip_file_add(archive, "index", zip_source_buffer(archive, index.data(), index.size(), 0), 0);
        zip_close(archive);
        return Json::Object({{"Path", bundle.parent_path().string()},
                             {"File", bundle.filename().string()},
                             {"MD5", Md5Text(ReadFile(file))},
                             {"Size", std::to_string(size > 0 ? size : std::int64_t(fs::file_size(file)))}});
    }

    std::vector<std::string> Check(const Json& list)
    {
        _Folder.Write(_Site / "AssetBundleList", list.Dump());
        const RoutineHandle check =
            _Title.StartRoutine(AssetBundles::CheckAssetBundle([this] { _Events.push_back("done"); }));
        // At most 100 frames of 0.02 s, so a check that hangs ends the loop and shows up as
        // missing events.
        for (int frame = 0; frame < 100 && check.IsRunning(); ++frame)
            _Engine.Step(0.02f);
        return std::exchange(_Events, {});
    }

    TempFolder _Folder;
    fs::path _Site;
    // Members are built in the order declared: the server needs _Folder, and _Addresses needs the
    // server's URL.
    FolderServer _Server{_Folder / "server"};
    const Json _Addresses = Json::Object({{"AssetBundles", _Server.Url()}});
    Component& _Title = _Engine.Persistent().AddChild().Add<Component>();
    std::vector<std::string> _Events;
};

TEST_F(AssetBundlesTest, DownloadsWhatDiffersAndServesTheNewPictures)
{
    // Both old entries are of the wrong kind: skin must become a folder to hold cat0, and item,
    // now a folder, must become a file.
    _Folder.Write("data/bundles/textures/skin", "a file where a folder belongs");
    _Folder.Write("data/bundles/textures/item/x", "a folder where a file belongs");
    // The stated sizes are not the real ones; 524,288 + 1,048,576 bytes make the 1.5 MB shown
    // below.
    const Json skin = Serve("textures/skin/cat0", "Skin/Cat0", 20, 524'288);
    const Json list = Json::Array({Serve("textures/item", "Item/Gold", 10, 1'048'576), skin});
    EXPECT_THAT(Check(list), ElementsAre("Title_msg_2", "1.5 MB", "Title_msg_3", "Title_msg_6", "done"));
    EXPECT_EQ(ResourceMgr::GetTexture("Item", "Gold")->_Size.x, 10);
    EXPECT_EQ(ResourceMgr::GetTexture("Skin", "Cat0")->_Size.x, 20);

    // Everything matches now, so neither the size dialog nor Title_msg_3 appears.
    EXPECT_THAT(Check(list), ElementsAre("Title_msg_2", "Title_msg_6", "done"));

    EXPECT_THAT(Check(Json::Array({Serve("textures/item", "Item/Gold", 30, 1'048'576), skin})),
                testing::Contains("1 MB"));
    EXPECT_EQ(ResourceMgr::GetTexture("Item", "Gold")->_Size.x, 30);
}

TEST_F(AssetBundlesTest, ABadDownloadRestartsAndLeavesTheOldCopy)
{
    _Folder.Write("data/bundles/textures/item", "old");
    const Json sound = Serve("textures/item", "Item/Gold", 10);
    // ../Desktop/textures leads back to the very file on the server, so what fails there is the
    // climbing path and not a missing file.
    const std::pair<const char*, const char*> faults[] = {
        {"MD5", "00"}, {"File", "absent"}, {"Path", "../Desktop/textures"}, {"Path", "/textures"}, {"File", ""}};
    for (const auto& [key, value] : faults) {
        // A good entry follows the faulty one, and still the old file stays: one fault keeps the
        // good bundle from being put in place too.
        EXPECT_EQ(Check(Json::Array({Json(sound).Set(key, value), sound})).back(), "restart") << value;
        EXPECT_EQ(ReadFile(_Folder / "data/bundles/textures/item"), "old") << value;
    }
    EXPECT_THAT(Check("no list"), ElementsAre("Title_msg_2", "restart"));

    // The download's own place is not a list's to name, nor is the disk at fault when one does.
    const std::vector<std::string> events = Check(Json::Array({Serve(".download/item", "Item/Gold", 10)}));
    EXPECT_EQ(events.back(), "restart");
    EXPECT_THAT(events, testing::Not(testing::Contains("CannotSave")));
    EXPECT_EQ(ReadFile(_Folder / "data/bundles/textures/item"), "old");
}

TEST_F(AssetBundlesTest, AListCanNeitherRemoveNorReplaceTheSavedGameOrTheDevicesKeys)
{
    const char* const kept[] = {"backend.sqlite", "device.json", "preferences.json", "device-id", "csv"};
    Json list = Json::Array({Serve("textures/item", "Item/Gold", 10)});
    for (const char* name : kept) {
        _Folder.Write(fs::path("data") / name, "kept");
        // A bundle whose folder is where the file is, and one that climbs to it.
        list.Add(Serve(fs::path(name) / "x", "Item/Gold", 10));
        // Each climbing entry is checked in a list of its own, so that its restart can be told
        // apart from the others.
        EXPECT_EQ(Check(Json::Array({Serve(fs::path("..") / name, "Item/Gold", 10)})).back(), "restart") << name;
    }
    // These entries are allowed: backend.sqlite/x lands under data/bundles, away from the file of
    // that name in data.
    EXPECT_EQ(Check(list).back(), "done");
    for (const char* name : kept) {
        EXPECT_EQ(ReadFile(_Folder / "data" / name), "kept") << name;
        EXPECT_TRUE(fs::is_regular_file(_Folder / "data/bundles" / name / "x")) << name;
    }
}

TEST_F(AssetBundlesTest, FetchesNothingWhenSwitchedOff)
{
    Configure("Desktop", false);
    // The same text ends in a restart when bundles are on, so done shows that it was not used.
    EXPECT_THAT(Check("no list"), ElementsAre("Title_msg_6", "done"));
}

TEST_F(AssetBundlesTest, BuiltInBundlesSpareTheFirstDownload)
{
    Configure("iOS", true);
    const Json list = Json::Array({Serve("textures/item", "Item/Gold", 10)});
    // The built-in folder holds the same list and bundle as the server, so nothing differs and no
    // download is announced. Serve() has to run first, as the bundle is copied from the file it
    // writes.
    _Folder.Write("builtin/iOS/AssetBundleList", list.Dump());
    _Folder.Write("builtin/iOS/textures/item", ReadFile(_Folder / _Site / "textures/item"));
    EXPECT_THAT(Check(list), ElementsAre("Title_msg_2", "Title_msg_6", "done"));
}

} // namespace
} // namespace wl
