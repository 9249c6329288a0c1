#include "engine/net/HttpRequest.h"

#include "base/Log.h"
#include "engine/net/Transport.h"

#include <curl/curl.h>

#include <algorithm>

namespace wl {

namespace {

constexpr long ConnectSeconds = 10;
/// A transfer that moves no byte for this long has failed.
constexpr long StallSeconds = 30;
constexpr long MaxRedirects = 5;
constexpr long ReceiveBufferBytes = 512L * 1024;
constexpr std::size_t MaxBodyBytes = 512UL * 1024 * 1024;
constexpr int LockStepWaitMs = 100;
/// A server on this machine answers within this, which saves each request a frame or two.
constexpr int FrameWaitMs = 1;
constexpr long InsufficientStorage = 507;

using Multi = std::shared_ptr<CURLM>;

/// Shared with the transfers, so that one that outlives main can still take itself off.
const Multi& SharedMulti()
{
    static const Multi multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return Multi(curl_multi_init(), curl_multi_cleanup);
    }();
    return multi;
}

std::vector<std::weak_ptr<HttpTransfer>> unfinished;

} // namespace

class HttpTransfer {
public:
    HttpTransfer(const std::string& url, const std::string* body, const HttpHeaders& headers)
        : _Fault(transport::FaultFor(url, body ? *body : std::string_view()))
    {
        if (_Fault._Kind == NetFault::Kind::Drop || _Fault._Kind == NetFault::Kind::Silence)
            return;
        SetUp(url);
        if (body)
            SetUpPost(*body, headers);
        _OnTheWire = curl_multi_add_handle(_Multi.get(), _Easy.get()) == CURLM_OK;
        if (!_OnTheWire)
            _WireError = "the request could not be started";
    }

    ~HttpTransfer() { curl_multi_remove_handle(_Multi.get(), _Easy.get()); }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void LeaveTheWire(CURLcode result)
    {
        _OnTheWire = false;
        if (result != CURLE_OK)
            _WireError = curl_easy_strerror(result);
    }

    /// Publishes the outcome when it is due.
    void Advance(double seconds)
    {
        _Fault._Delay -= seconds;
        if (_OnTheWire || _Fault._Delay > 0 || _Fault._Kind == NetFault::Kind::Silence)
            return;
        if (_Fault._Kind == NetFault::Kind::Garble)
            _Received = "<garbled>" + _Received.substr(0, _Received.size() / 2);
        const bool cut = _Fault._Kind == NetFault::Kind::Drop || _Fault._Kind == NetFault::Kind::LoseAnswer;
        _ErrorText = cut ? "the connection was lost" : _WireError;
        if (_ErrorText.empty())
            _Body = std::move(_Received);
        _Done = true;
    }

    float Progress() const
    {
        curl_off_t total = 0;
        curl_easy_getinfo(_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        return _Done ? 1 : total > 0 ? static_cast<float>(_Received.size()) / static_cast<float>(total) : 0;
    }

    long Status() const
    {
        long status = 0;
        curl_easy_getinfo(_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    bool _Done = false;
    std::string _ErrorText;
    std::string _Body;

private:
    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(_Easy.get(), option, value);
    }

    void SetUp(const std::string& url)
    {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // Only a GET follows a redirect: a POST's headers hold the player's token.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
            Set(CURLOPT_NOPROXY, "*");
    }

    void SetUpPost(const std::string& body, const HttpHeaders& headers)
    {
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : headers)
            if (value.find_first_of("\r\n") == std::string::npos)
                lines = curl_slist_append(lines, fmt::format("{}: {}", name, value).c_str());
        _Headers.reset(lines);
        Set(CURLOPT_HTTPHEADER, lines);
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        std::string& received = static_cast<HttpTransfer*>(self)->_Received;
        if (received.size() + count > MaxBodyBytes)
            return 0;
        received.append(bytes, count);
        return count;
    }

    NetFault _Fault;
    Multi _Multi = SharedMulti();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _Easy{curl_easy_init(), curl_easy_cleanup};
    bool _OnTheWire = false;
    std::string _WireError;
    std::string _Received;
};

namespace {

/// Whether any transfer is still on the wire.
bool Perform(CURLM* multi)
{
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->LeaveTheWire(message->data.result);
    }
    return running > 0;
}

} // namespace

void transport::PumpRequests(double seconds, bool lockStep)
{
    if (unfinished.empty())
        return;

    CURLM* multi = SharedMulti().get();
    for (bool waited = false; Perform(multi) && (lockStep || !waited); waited = true)
        curl_multi_poll(multi, nullptr, 0, lockStep ? LockStepWaitMs : FrameWaitMs, nullptr);

    std::erase_if(unfinished, [seconds](const std::weak_ptr<HttpTransfer>& handle) {
        const auto transfer = handle.lock();
        if (transfer)
            transfer->Advance(seconds);
        return !transfer || transfer->_Done;
    });
}

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : _Transfer(std::move(transfer))
{
    unfinished.push_back(_Transfer);
}

HttpRequest HttpRequest::Get(const std::string& url)
{
    return HttpRequest(std::make_shared<HttpTransfer>(url, nullptr, HttpHeaders()));
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body, const HttpHeaders& headers)
{
    return HttpRequest(std::make_shared<HttpTransfer>(url, &body, headers));
}

bool HttpRequest::IsDone() const
{
    return _Transfer->_Done;
}

bool HttpRequest::CouldNotStore() const
{
    return Failed() && _Transfer->Status() == InsufficientStorage;
}

const std::string& HttpRequest::ErrorText() const
{
    return _Transfer->_ErrorText;
}

const std::string& HttpRequest::Body() const
{
    return _Transfer->_Body;
}

float HttpRequest::Progress() const
{
    return _Transfer->Progress();
}

std::string FileUrl(const std::filesystem::path& path)
{
    std::string url = "file://";
    for (const auto& segment : std::filesystem::absolute(path).relative_path())
        url += "/" + EscapeUrlSegment(segment.string());
    return url;
}

std::string EscapeUrlSegment(const std::string& name)
{
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace wl
