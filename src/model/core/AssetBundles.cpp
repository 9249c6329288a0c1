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

/// Thrown inside the check for whatever counts as a transport error.
struct TransportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// By "Group/Type": whether the folder is one bundle, or one for each asset.
std::map<std::string, bool> assetBundleSetting;
/// The lower-case names of the bundles that were opened and have not been replaced since.
std::set<std::string> openedBundles;

bool StaysInsideFolder(const fs::path& path, const std::string& file)
{
    const auto isPlain = [](const fs::path& part) { return IsPlainFileName(part.string()); };
    return !path.empty() && std::all_of(path.begin(), path.end(), isPlain) && IsPlainFileName(file);
}

Routine Fetch(std::string url, std::string& body)
{
    const HttpRequest request = HttpRequest::Get(url);
    co_await Until([&] { return request.IsDone(); });
    if (request.Failed())
        throw TransportError(url + ": " + request.ErrorText());
    body = request.Body();
}

Routine FetchJson(std::string url, bool (Json::*hasShape)() const, Json& json)
{
    std::string body;
    co_await Fetch(url, body);
    json = Json::TryParse(body).value_or(Json());
    if (!(json.*hasShape)())
        throw TransportError(url + " is malformed");
}

/// Whatever stands in the copy's way, a file for its folder or a folder for its file, is removed.
void Store(const fs::path& name, std::string_view bytes)
{
    fs::path place = Application::DataFolder();
    try {
        for (const fs::path& part : name.parent_path()) {
            if (fs::is_regular_file(place /= part))
                fs::remove(place);
        }
        if (fs::is_directory(place /= name.filename()))
            fs::remove_all(place);
        WriteFileAtomic(place, bytes);
    } catch (const std::exception& error) {
        throw TransportError(error.what());
    }
    openedBundles.erase(name.generic_string());
}

Routine CopyBundle(std::string source, Json entry)
{
    const fs::path path = ToLower(entry["Path"].AsString());
    const std::string file = ToLower(entry["File"].AsString());
    if (!StaysInsideFolder(path, file))
        throw TransportError("a listed bundle lies outside the data folder");
    for (const fs::path& part : path / file)
        source += "/" + EscapeUrlSegment(part.string());

    std::string bytes;
    co_await Fetch(source, bytes);
    if (!MatchesMd5(bytes, entry["MD5"].AsString()))
        throw TransportError(source + " does not have the listed digest");
    Store(path / file, bytes);
}

/// The iOS build carries its first bundles with it.
Routine CopyBuiltInBundles()
{
    if (ConfigMgr::GetPlatform() != "iOS" || fs::exists(Application::DataFolder() / "prefabs"))
        co_return;
    const fs::path folder = Application::BuiltinFolder() / ConfigMgr::GetPlatform();
    const Json list = Json::TryParse(TryReadFile(folder / "AssetBundleList").value_or("")).value_or(Json());
    for (const Json& entry : list)
        co_await CopyBundle(FileUrl(folder), entry);
}

void TakeSetting(const Json& setting)
{
    assetBundleSetting.clear();
    for (int i = 0; i < setting["Group"].Size(); ++i)
        assetBundleSetting[setting["Group"][i].AsString() + "/" + setting["Type"][i].AsString()] =
            setting["Packed"][i].AsBool();
}

Routine AskToDownload(std::int64_t bytes)
{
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

Routine UpdateBundles()
{
    const std::string server = ConfigMgr::GetAssetBundle() + "/" + ConfigMgr::GetPlatform();
    Json setting, list;
    co_await FetchJson(server + "/AssetBundleSetting", &Json::IsObject, setting);
    AssetBundles::_OnStatus.Emit("Title_msg_2");
    co_await CopyBuiltInBundles();
    TakeSetting(setting);
    co_await FetchJson(server + "/AssetBundleList", &Json::IsArray, list);

    std::vector<int> downloadList;
    std::int64_t total = 0;
    for (int i = 0; i < list.Size(); ++i) {
        AssetBundles::_OnProgress.Emit(i, list.Size());
        co_await NextFrame();
        if (!AssetBundles::CheckMD5(list[i]["Path"].AsString(), list[i]["File"].AsString(),
                                    list[i]["MD5"].AsString())) {
            downloadList.push_back(i);
            total += list[i]["Size"].AsLong();
        }
    }
    if (total <= 0)
        co_return;

    co_await AskToDownload(total);
    AssetBundles::_OnStatus.Emit("Title_msg_3");
    const int count = static_cast<int>(downloadList.size());
    for (int i = 0; i < count; ++i) {
        AssetBundles::_OnProgress.Emit(i, count);
        co_await CopyBundle(server, list[downloadList[i]]);
    }
}

} // namespace

Routine AssetBundles::CheckAssetBundle(Action loadEnd)
{
    try {
        if (ConfigMgr::UseAssetBundle())
            co_await UpdateBundles();
    } catch (const TransportError& error) {
        Log::Warn("the bundles could not be updated: {}", error.what());
        SystemMgr::Restart();
        co_return;
    }
    _OnStatus.Emit("Title_msg_6");
    _OnProgress.Emit(0, 0);
    loadEnd();
}

bool AssetBundles::CheckMD5(const std::string& path, const std::string& file, std::string_view md5)
{
    const fs::path copy = Application::DataFolder() / path / file;
    if (!StaysInsideFolder(path, file) || !fs::is_regular_file(copy))
        return false;
    const std::optional<std::string> bytes = TryReadFile(copy);
    return bytes && Md5Text(*bytes) == md5;
}

void AssetBundles::Open(std::string_view folder, std::string_view name)
{
    const auto setting = assetBundleSetting.find("Textures/" + std::string(folder));
    if (setting == assetBundleSetting.end())
        return;
    const auto& [group, packed] = *setting;
    const fs::path bundle = ToLower(packed ? group : group + "/" + std::string(name));
    if (!StaysInsideFolder(bundle.parent_path(), bundle.filename()) ||
        !openedBundles.insert(bundle.generic_string()).second)
        return;
    try {
        Pictures::Mount(Application::DataFolder() / bundle);
    } catch (const std::exception& error) {
        Log::Warn("{}", error.what());
    }
}

} // namespace wl
