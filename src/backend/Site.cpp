/*
 * Answers the plain GET requests: the server info, the store page and the files for download. The
 * constructor lists the served folder once, and Get looks the path up in that list. Get keeps no
 * state of its own and is handed the status by its caller.
 */
#include "backend/Site.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

#include <limits>

namespace wl::backend {

namespace fs = std::filesystem;

namespace {

constexpr const char* FilesPath = "/files/";
constexpr const char* StorePath = "/store";
constexpr const char* StorePage = "Whiskerline is updated from its source: fetch the newest and run ./play.sh again.\n";
constexpr const char* Market = "local";
/// No build is ever under review here.
constexpr int ReviewVersion = std::numeric_limits<int>::max();

/// The addresses repeat the name by which the client reached us, which works from wherever it is.
Json ServerInfo(const std::string& host, bool secure, const ServerStatus& status)
{
    const std::string site = (secure ? "https://" : "http://") + host;
    // Cuts the last segment off the chat path, so "/x/y" would give "/x"; the client is told only
    // the base.
    const std::string_view chatBase = HttpServer::ChatPath.substr(0, HttpServer::ChatPath.rfind('/'));
    const Json addresses = Json::Object({{"IP", site + "/"},
                                         {"Socket", fmt::format("{}://{}{}", secure ? "wss" : "ws", host, chatBase)},
                                         {"CSV", site + FilesPath + "csv"},
                                         {"AssetBundles", site + FilesPath + "bundles"}});
    return Json::Object({{"Store", Json::Object({{Market, site + StorePath}})},
                         {"Version", status._Version},
                         {"Maintenance", status._Maintenance ? 1 : 0},
                         {"Review", ReviewVersion},
                         {"Live", addresses},
                         {"Test", addresses}});
}

} // namespace

Site::Site(const fs::path& servedFolder, bool secure) : _Secure(secure)
{
    // Checked first, so that a missing folder gives a message a player can understand instead of
    // the iterator's own error.
    if (!fs::is_directory(servedFolder))
        throw Error("the game's files are missing: there is no folder {}", servedFolder.string());
    // A file csv/A.csv in the folder is listed as "/files/csv/A.csv", with forward slashes on any
    // platform. Files added later are not found until a new Site is made, and a path that was not
    // met on this walk never reaches the disk.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(servedFolder))
        if (entry.is_regular_file())
            _Files[FilesPath + entry.path().lexically_relative(servedFolder).generic_string()] = entry.path();
}

Response Site::Get(const Request& request, const ServerStatus& status) const
{
    if (request._Path == ServerInfoPath)
        return {Response::Ok, "application/json", ServerInfo(request._Host, _Secure, status).Dump()};
    if (request._Path == StorePath)
        return {Response::Ok, "text/plain", StorePage};
    // The contents are read anew for each request, so an edited file is served as it now is. One
    // that can no longer be read falls through to the 404.
    if (const auto file = _Files.find(request._Path); file != _Files.end())
        if (std::optional<std::string> bytes = TryReadFile(file->second))
            return {Response::Ok, "application/octet-stream", std::move(*bytes)};
    return {Response::NotFound, "text/plain", "Not found.\n"};
}

} // namespace wl::backend
