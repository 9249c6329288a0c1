#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wl {

class HttpTransfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What an answer may be, and how long it may take to arrive.
struct HttpLimits {
    static constexpr std::size_t TextBytes = 8UL * 1024 * 1024;
    static constexpr double TextSeconds = 30;
    /// Past its first TextSeconds, an answer that has come slower than this has stalled, however long its deadline.
    static constexpr double StalledBytesPerSecond = 1024;

    /// An answer longer than this fails as it arrives.
    std::size_t _MaxBytes = TextBytes;
    /// Seconds of pumped time, from the start, within which the whole answer must have arrived.
    double _Deadline = TextSeconds;
    /// If given, the answer goes to this file as it arrives, and Body() stays empty. A failure removes the file.
    std::filesystem::path _File;
    /// Whether the address may be a file:// one. Only the game's own addresses may, never one that a server names.
    bool _Local = false;
};

/// One request to an http or https address, or to a file one where the limits allow it. It ends in a later
/// Network::Pump, and is abandoned when destroyed. Its failures are those of a transport: an answer too long or too
/// late is one.
///
///     const HttpRequest request = HttpRequest::Get(url);
///     co_await Until([&] { return request.IsDone(); });
///     if (!request.Failed())
///         Use(request.Body());
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, const HttpLimits& limits = {});
    static HttpRequest Post(const std::string& url, const std::string& body, const HttpHeaders& headers = {});

    bool IsDone() const;
    /// No connection, a connection that stalled, an answer too long or too late, or a status of 400 or more.
    bool Failed() const { return !ErrorText().empty(); }
    /// The failure is status 507: the server was reached, and its disk has let it down.
    bool CouldNotStore() const;
    /// The failure is the device's: the answer's file could not be written.
    bool CouldNotWrite() const;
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
