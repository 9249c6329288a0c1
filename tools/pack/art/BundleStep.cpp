/*
 * Reads bundles.txt, renders each art folder named there and writes it as bundles: a single one
 * for a packed folder, one for each picture of an unpacked one. The shelf gathers a description of
 * every bundle as it is written. Finish then writes the two JSON files and gives the set of files
 * to keep, so it must come after the last AddFolder.
 */
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Utf8.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/art/PackFile.h"

#include <algorithm>
#include <sstream>

namespace wl::pack {
namespace {

constexpr const char* Group = "Textures";

/// The bundles of one platform, and the two files that describe them to the game.
class BundleShelf {
public:
    explicit BundleShelf(fs::path root) : _Root(std::move(root)) {}

    void AddFolder(const std::string& folder, bool packed, std::span<const PackEntry> pictures)
    {
        // The three arrays run in parallel: the same index in each speaks of the same folder.
        _Groups.Add(Group);
        _Types.Add(folder);
        _Packed.Add(packed);
        if (packed)
            return AddBundle(folder, pictures);
        // A picture's name already holds its folder, so "Trees/oak" becomes the bundle
        // textures/trees/oak.
        for (const PackEntry& picture : pictures)
            AddBundle(picture._Name, {&picture, 1});
    }

    /// Gives every file that was made.
    std::set<fs::path> Finish()
    {
        Write("AssetBundleSetting", Json::Object({{"Group", _Groups}, {"Type", _Types}, {"Packed", _Packed}}));
        Write("AssetBundleList", _List);
        return _Files;
    }

private:
    void AddBundle(const std::string& name, std::span<const PackEntry> pictures)
    {
        const fs::path path = ToLower(std::string(Group) + "/" + name);
        // The name is claimed before anything is written. Names that differ only in case meet here
        // after lowering, and the second is refused instead of overwriting the first.
        if (!_Files.insert(_Root / path).second)
            throw std::runtime_error("two bundles would be named " + path.string());
        WritePackFile(_Root / path, pictures);
        // Hash and size are taken from the file itself, since WritePackFile may have left an
        // earlier one in place.
        const std::string bytes = ReadFile(_Root / path);
        _List.Add(Json::Object({{"Path", path.parent_path().generic_string()},
                                {"File", path.filename().string()},
                                {"MD5", Md5Text(bytes)},
                                {"Size", bytes.size()}}));
    }

    void Write(const char* name, const Json& json)
    {
        WriteIfChanged(_Root / name, json.Dump());
        // The descriptions join the set too, or they would not be among the files to keep.
        _Files.insert(_Root / name);
    }

    fs::path _Root;
    Json _Groups = Json::Array(), _Types = Json::Array(), _Packed = Json::Array(), _List = Json::Array();
    std::set<fs::path> _Files;
};

} // namespace

void PackBundles(Job& job)
{
    const fs::path list = job.Content() / "bundles.txt", bundles = job.Served() / "bundles";
    const Json config = Json::Parse(ReadFile(job.Content() / "config" / "Config.json"));
    BundleShelf shelf(bundles / config["Platform"].AsString());

    std::istringstream lines(ReadFile(list));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count as well, so that an error names the right line.
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        if (words.size() != 2 || (words[1] != "packed" && words[1] != "unpacked"))
            throw ContentError(list, number, "expected FOLDER packed, or FOLDER unpacked");
        if (!fs::is_directory(job.Content() / "art" / words[0]))
            throw ContentError(list, number, "there is no art folder " + words[0]);
        shelf.AddFolder(words[0], words[1] == "packed", RenderFolder(job, words[0]));
    }
    // The folder given is the one above the platform's, so files of another platform there are not
    // in the set to keep.
    RemoveAllBut(bundles, shelf.Finish());
}

} // namespace wl::pack
