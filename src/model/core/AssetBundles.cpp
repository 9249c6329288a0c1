/*
 * Brings the bundles on disk in line with the server's list, and mounts a bundle when a picture in
 * it is first wanted. A run reads the settings, copies built-in bundles where needed, compares the
 * digests of the listed files, asks the player, and downloads one bundle at a time to a temporary
 * file that moves into place once its digest matches. The first fault is kept as text and the
 * remaining steps are skipped. Open relies on the settings that the run took, and Store forgets
 * that a bundle was opened, so that its new file is mounted.
 */
#include "model/core/AssetBundles.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Picture.h"
#include "model/core/Notice.h"
#include "model/core/SystemMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"

#include <map>
#include <set>

namespace wl {
namespace {

namespace fs = std::filesystem;

constexpr float BytesPerMiB = 1024 * 1024;
/// A bundle may take as long as a slow line needs for its listed size.
constexpr double SlowestBytesPerSecond = 16 * 1024;
/// Where a download goes until it is checked. No listed bundle may have this name or a folder of it.
constexpr const char* DownloadName = ".download";

/// By "Group/Type": whether the folder is one bundle, or one for each asset.
std::map<std::string, bool> assetBundleSetting;
/// The lower-case names of the bundles that were opened and have not been replaced since.
std::set<std::string> openedBundles;

/// The bundles are kept apart, so that whatever a list names cannot touch the settings or the saved games.
fs::path BundleFolder()
{
    return Application::DataFolder() / "bundles";
}

bool StaysInsideFolder(const fs::path& path, const std::string& file)
{
    const auto isPlain = [](const fs::path& part) { return IsPlainFileName(part.string()); };
    // The test for an empty path has to come first: all_of accepts an empty range, and the last
    // test reads the first part.
    return !path.empty() && std::all_of(path.begin(), path.end(), isPlain) && IsPlainFileName(file) &&
           *path.begin() != DownloadName;
}

/// Moves the checked download into place. Whatever stands in its way inside the bundle folder, a file for its folder or
/// a folder for its file, is removed; nothing outside it ever is.
void Store(const fs::path& name, const fs::path& download)
{
    fs::path place = BundleFolder();
    for (const fs::path& part : name.parent_path()) {
        // The first test also appends the part, so the second sees the longer path. Removing a
        // symbolic link removes the link and not its target, which keeps the folders made below
        // inside the bundle folder.
        if (fs::is_symlink(place /= part) || fs::is_regular_file(place))
            fs::remove(place);
    }
    fs::create_directories(place);
    // symlink_status does not follow links, so a link to a folder is not emptied here. A real
    // folder has to go first, since a file cannot be renamed over it.
    if (fs::is_directory(fs::symlink_status(place /= name.filename())))
        fs::remove_all(place);
    fs::rename(download, place);
    // This is the form in which Open records names: lower case, with forward slashes.
    openedBundles.erase(name.generic_string());
}

void TakeSetting(const Json& setting)
{
    // The three arrays run in parallel: entry i of each makes one setting. Group "Textures" and
    // type "X" give the key "Textures/X", which is what Open looks up.
    assetBundleSetting.clear();
    for (int i = 0; i < setting["Group"].Size(); ++i)
        assetBundleSetting[setting["Group"][i].AsString() + "/" + setting["Type"][i].AsString()] =
            setting["Packed"][i].AsBool();
}

Routine AskToDownload(std::int64_t bytes)
{
    // Shared with the action given to the notice, which may outlive this routine's own variables.
    const auto accepted = std::make_shared<bool>(false);
    const auto download = [accepted] {
        Notice::ShowWaiting(true);
        AttributionMgr::Event(AttributionToken::AssetDownload);
        *accepted = true;
    };
    Notice::OneButton(download, "Guidance", CSVMgr::GetString("BundleSize", static_cast<float>(bytes) / BytesPerMiB),
                      "Accept");
    co_await Until([&] { return *accepted; });
}

/// One pass over the server's bundles. It stops at its first fault.
class BundleUpdate {
public:
    Routine Run()
    {
        const std::string server = ConfigMgr::GetAssetBundle() + "/" + ConfigMgr::GetPlatform();
        co_await FetchJson(server + "/AssetBundleSetting", &Json::IsObject);
        if (Failed())
            co_return;
        // Has to happen before the next FetchJson, which overwrites _Json.
        TakeSetting(_Json);
        AssetBundles::_OnStatus.Emit("Title_msg_2");
        // Comes before the comparison, so that a built-in bundle that matches the server's list is
        // not downloaded.
        co_await CopyBuiltInBundles();
        if (!Failed())
            co_await FetchJson(server + "/AssetBundleList", &Json::IsArray);
        if (!Failed())
            co_await DownloadChanged(server, _Json);
    }

    bool Failed() const { return !_Fault.empty(); }
    bool DiskFailed() const { return _DiskFailed; }
    const std::string& Fault() const { return _Fault; }

private:
    Routine Fetch(std::string url) { return Await(url, HttpRequest::Get(url)); }

    // Both parameters are taken by value: the coroutine keeps its own copies across the wait,
    // where a reference could outlast its object.
    Routine Await(std::string url, HttpRequest request)
    {
        co_await Until([&] { return request.IsDone(); });
        _Body = request.Body();
        if (request.Failed())
            _Fault = url + ": " + request.ErrorText();
        // Kept apart from the fault text because CheckAssetBundle answers a failed write with a
        // notice, and other faults with an immediate restart.
        _DiskFailed = request.CouldNotWrite();
    }

    Routine FetchJson(std::string url, bool (Json::*hasShape)() const)
    {
        co_await Fetch(url);
        _Json = Json::TryParse(_Body).value_or(Json());
        if (!Failed() && !(_Json.*hasShape)())
            _Fault = url + " is malformed";
    }

    /// The iOS build carries its first bundles with it.
    Routine CopyBuiltInBundles()
    {
        // An existing "prefabs" counts as a sign of an earlier copy, so later starts do not put
        // the built-in bundles over downloaded ones.
        if (ConfigMgr::GetPlatform() != "iOS" || fs::exists(BundleFolder() / "prefabs"))
            co_return;
        const fs::path folder = Application::BuiltinFolder() / ConfigMgr::GetPlatform();
        const Json list = Json::TryParse(TryReadFile(folder / "AssetBundleList").value_or("")).value_or(Json());
        for (int i = 0; i < list.Size() && !Failed(); ++i)
            co_await CopyBundle(FileUrl(folder), list[i], true);
    }

    Routine DownloadChanged(std::string server, Json list)
    {
        std::vector<int> downloadList;
        std::int64_t total = 0;
        for (int i = 0; i < list.Size(); ++i) {
            AssetBundles::_OnProgress.Emit(i, list.Size());
            // CheckMD5 reads a whole file without yielding, so a frame is let through for each
            // entry and the progress can be drawn.
            co_await NextFrame();
            const Json& entry = list[i];
            if (!AssetBundles::CheckMD5(entry["Path"].AsString(), entry["File"].AsString(), entry["MD5"].AsString())) {
                downloadList.push_back(i);
                total += entry["Size"].AsLong();
            }
        }
        if (total <= 0)
            co_return;

        co_await AskToDownload(total);
        AssetBundles::_OnStatus.Emit("Title_msg_3");
        const int count = static_cast<int>(downloadList.size());
        for (int i = 0; i < count && !Failed(); ++i) {
            AssetBundles::_OnProgress.Emit(i, count);
            co_await CopyBundle(server, list[downloadList[i]]);
        }
    }

    Routine CopyBundle(std::string url, Json entry, bool builtIn = false)
    {
        const fs::path path = ToLower(entry["Path"].AsString());
        const std::string file = ToLower(entry["File"].AsString());
        // Checked before the name reaches the disk, because Store creates folders and removes
        // obstacles along this path.
        if (!StaysInsideFolder(path, file)) {
            _Fault = "a listed bundle lies outside the data folder";
            co_return;
        }
        const fs::path name = path / file;
        // Escaped part by part, so that the slashes between the parts remain. The request uses the
        // lower-case name too.
        for (const fs::path& part : name)
            url += "/" + EscapeUrlSegment(part.string());

        const fs::path download = BundleFolder() / DownloadName;
        // A negative size becomes 0 before the cast, which would otherwise turn it into a huge
        // limit.
        const auto size = static_cast<std::size_t>(std::max<std::int64_t>(entry["Size"].AsLong(), 0));
        try {
            fs::create_directories(BundleFolder());
        } catch (const std::exception& error) {
            _Fault = error.what();
            _DiskFailed = true;
            co_return;
        }
        // A listed size of 16777216 bytes allows 1024 seconds on top of TextSeconds.
        const HttpLimits limits = {._MaxBytes = size,
                                   ._Deadline =
                                       HttpLimits::TextSeconds + static_cast<double>(size) / SlowestBytesPerSecond,
                                   ._File = download,
                                   ._Local = builtIn};
        co_await Await(url, HttpRequest::Get(url, limits));
        // The previous copy is still in place here, so a download with the wrong digest leaves it
        // untouched.
        if (!Failed() && !FileMatchesMd5(download, entry["MD5"].AsString()))
            _Fault = url + " does not have the listed digest";
        try {
            if (!Failed())
                Store(name, download);
        } catch (const std::exception& error) {
            _Fault = error.what();
            _DiskFailed = true;
        }
        // After a successful Store the rename has already taken the file away; after a fault this
        // clears what is left. The error_code overload reports a failure without throwing.
        std::error_code ignored;
        fs::remove(download, ignored);
    }

    std::string _Body; ///< Of the last fetch.
    Json _Json;
    std::string _Fault;
    bool _DiskFailed = false;
};

} // namespace

Routine AssetBundles::CheckAssetBundle(Action loadEnd)
{
    BundleUpdate update;
    // With bundles switched off there is no fault, so control goes straight on to loadEnd.
    if (ConfigMgr::UseAssetBundle())
        co_await update.Run();
    if (update.Failed()) {
        Log::Warn("The bundles could not be updated: {}", update.Fault());
        if (update.DiskFailed())
            Notice::OneButton(SystemMgr::Restart, "Guidance", "CannotSave", "OK");
        else
            SystemMgr::Restart();
        co_return;
    }
    _OnStatus.Emit("Title_msg_6");
    _OnProgress.Emit(0, 0);
    loadEnd();
}

bool AssetBundles::CheckMD5(const std::string& path, const std::string& file, std::string_view md5)
{
    const fs::path copy = BundleFolder() / path / file;
    // The names are checked first, so the disk is asked only about plain ones.
    if (!StaysInsideFolder(path, file) || !fs::is_regular_file(copy))
        return false;
    return FileMd5Text(copy) == md5;
}

void AssetBundles::Open(std::string_view folder, std::string_view name)
{
    const auto setting = assetBundleSetting.find("Textures/" + std::string(folder));
    if (setting == assetBundleSetting.end())
        return;
    const auto& [group, packed] = *setting;
    // For folder "Icon" and name "Gold" this is "textures/icon" if packed, else
    // "textures/icon/gold".
    const fs::path bundle = ToLower(packed ? group : group + "/" + std::string(name));
    // The name stays recorded even if Mount throws, so a bundle that fails is tried and logged
    // once, until Store replaces it.
    if (!StaysInsideFolder(bundle.parent_path(), bundle.filename()) ||
        !openedBundles.insert(bundle.generic_string()).second)
        return;
    try {
        Pictures::Mount(BundleFolder() / bundle);
    } catch (const std::exception& error) {
        Log::Warn("{}", error.what());
    }
}

} // namespace wl
