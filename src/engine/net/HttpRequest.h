#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wl {

class HttpTransfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One request to an http, https or file address. It ends in a later Network::Pump, and is abandoned when destroyed.
///
///     const HttpRequest request = HttpRequest::Get(url);
///     co_await Until([&] { return request.IsDone(); });
///     if (!request.Failed())
///         Use(request.Body());
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest Post(const std::string& url, const std::string& body, const HttpHeaders& headers = {});

    bool IsDone() const;
    /// No connection, a connection that stalled, or a status of 400 or more.
    bool Failed() const { return !ErrorText().empty(); }
    /// The failure is status 507: the server was reached, and its disk has let it down.
    bool CouldNotStore() const;
    const std::string& ErrorText() const;
    /// The answer's bytes, once the request is done.
    const std::string& Body() const;
    /// The share of the answer that has arrived, 0 to 1.
    float Progress() const;

private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);

    std::shared_ptr<HttpTransfer> _Transfer;
};

/// The file:// address of a local file.
std::string FileUrl(const std::filesystem::path& path);
/// Escapes a name so that it is exactly one segment of an address.
std::string EscapeUrlSegment(const std::string& name);

} // namespace wl
