/// What can be fetched with a GET: the server info, the store page, and the data files and bundles.
#pragma once

#include "backend/net/HttpServer.h"

#include <filesystem>
#include <map>

namespace wl::backend {

/// What the operator says in the server info.
struct ServerStatus {
    /// Builds below it must update.
    int _Version = 0;
    bool _Maintenance = false;
};

class Site {
public:
    static constexpr std::string_view ServerInfoPath = "/ServerInfo";

    /// Lists the folder once. A request only picks from that list, so it can name no other file. The addresses in the
    /// server info are https and wss when the server is secure.
    Site(const std::filesystem::path& servedFolder, bool secure);

    Response Get(const Request& request, const ServerStatus& status) const;

private:
    std::map<std::string, std::filesystem::path> _Files;
    bool _Secure;
};

} // namespace wl::backend
