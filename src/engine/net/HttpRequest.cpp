#include "engine/net/HttpRequest.h"

#include "base/Log.h"
#include "engine/net/Transport.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_map>

namespace wl {

namespace {

constexpr long ConnectSeconds = 10;
/// A transfer that moves no byte for this long has failed.
constexpr long StallSeconds = 30;
constexpr long MaxRedirects = 5;
constexpr long ReceiveBufferBytes = 512L * 1024; ///< of a download to a file
constexpr int LockStepWaitMs = 100;
/// In lock-step a frame waits for the network, but not for ever for a server that dawdles.
constexpr auto LockStepPatience = std::chrono::seconds(60);
/// A server on this machine answers within this, which saves each request a frame or two.
constexpr int FrameWaitMs = 1;
/// In lock-step with a server on this thread that has nothing to do either, what is in flight lands within this.
constexpr int ServingWaitMs = 1;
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

/// Handles of ended transfers, reset and kept for the next ones, which then skip making and freeing one each time.
/// Shared like the multi, for a transfer that outlives main gives its handle back.
class EasyPool {
public:
    EasyPool() = default;
    EasyPool(const EasyPool&) = delete;
    EasyPool& operator=(const EasyPool&) = delete;
    ~EasyPool()
    {
        for (CURL* easy : _Idle)
            curl_easy_cleanup(easy);
    }

    CURL* Take()
    {
        if (_Idle.empty())
            return curl_easy_init();
        CURL* easy = _Idle.back();
        _Idle.pop_back();
        return easy;
    }

    void Give(CURL* easy)
    {
        if (!easy)
            return;
        if (_Idle.size() >= MostIdle)
            return curl_easy_cleanup(easy);
        curl_easy_reset(easy);
        _Idle.push_back(easy);
    }

private:
    /// As many as are on the wire at once in a busy frame.
    static constexpr std::size_t MostIdle = 8;
    std::vector<CURL*> _Idle;
};

const std::shared_ptr<EasyPool>& SharedPool()
{
    static const auto pool = std::make_shared<EasyPool>();
    return pool;
}

/// Adds the certificates that the player trusts to those of the system.
CURLcode TrustCertificates(CURL*, void* context, void*)
{
    const std::filesystem::path& file = transport::TrustedCertificates();
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_file(file.c_str(), "r"), BIO_free);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    while (X509* certificate = in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    return CURLE_OK;
}

/// The addresses that the game posts to, each parsed once rather than for every request: there are a few dozen, and
/// each is posted to again and again. A transfer may read its address until it ends, so none is ever let go.
CURLU* ParsedAddress(const std::string& url)
{
    constexpr std::size_t MostKept = 64;
    static auto& parsed = *new std::unordered_map<std::string, CURLU*>();
    if (const auto found = parsed.find(url); found != parsed.end())
        return found->second;
    if (parsed.size() >= MostKept || !(url.starts_with("http://") || url.starts_with("https://")))
        return nullptr;
    CURLU* address = curl_url();
    if (address && curl_url_set(address, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(address);
        address = nullptr;
    }
    return address ? parsed.emplace(url, address).first->second : nullptr;
}

} // namespace

class HttpTransfer {
public:
    HttpTransfer(const std::string& url, const std::string* body, const HttpHeaders& headers, HttpLimits limits)
        : _Fault(transport::FaultFor(url, body ? *body : std::string_view())), _Limits(std::move(limits))
    {
        if (_Fault._Kind == NetFault::Kind::Drop || _Fault._Kind == NetFault::Kind::Silence)
            return;
        if (!_Limits._File.empty() && !(_Output = std::fopen(_Limits._File.c_str(), "wb"))) {
            CannotWrite();
            return;
        }
        SetUp(url);
        if (body)
            SetUpPost(url, *body, headers);
        _OnTheWire = curl_multi_add_handle(_Multi.get(), _Easy.get()) == CURLM_OK;
        if (!_OnTheWire)
            _WireError = "the request could not be started";
    }

    ~HttpTransfer()
    {
        curl_multi_remove_handle(_Multi.get(), _Easy.get());
        // The list of headers must outlive the handle's use of it, which a reset ends.
        _Pool->Give(_Easy.release());
        CloseOutput();
    }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void LeaveTheWire(CURLcode result)
    {
        _OnTheWire = false;
        if (result != CURLE_OK && _WireError.empty())
            _WireError = curl_easy_strerror(result);
    }

    /// Publishes the outcome when it is due. A late transfer ends now, as one past its deadline.
    void Advance(double seconds, bool late)
    {
        _Fault._Delay -= seconds;
        _Elapsed += seconds;
        const bool crawling = _Elapsed >= HttpLimits::TextSeconds &&
                              static_cast<double>(_ReceivedBytes) < _Elapsed * HttpLimits::StalledBytesPerSecond;
        const bool due = late || _Elapsed >= _Limits._Deadline || crawling;
        if (due && !_Done && (_OnTheWire || _Fault._Kind == NetFault::Kind::Silence)) {
            curl_multi_remove_handle(_Multi.get(), _Easy.get());
            _OnTheWire = false;
            _Fault = {};
            _WireError = _Elapsed < _Limits._Deadline
                             ? fmt::format("the answer has stalled at {} bytes in {:.0f} s", _ReceivedBytes, _Elapsed)
                             : fmt::format("no whole answer within {:.0f} s", _Limits._Deadline);
        }
        if (_OnTheWire || _Fault._Delay > 0 || _Fault._Kind == NetFault::Kind::Silence)
            return;
        if (_Fault._Kind == NetFault::Kind::Garble)
            Garble();
        const bool cut = _Fault._Kind == NetFault::Kind::Drop || _Fault._Kind == NetFault::Kind::LoseAnswer;
        _ErrorText = cut ? "the connection was lost" : _WireError;
        if (_ErrorText.empty())
            _Body = std::move(_Received);
        if (CloseOutput() && _ErrorText.empty())
            CannotWrite();
        if (_WriteFailed)
            _ErrorText = fmt::format("{} cannot be written", _Limits._File.string());
        if (!_ErrorText.empty() && !_Limits._File.empty()) {
            std::error_code ignored;
            std::filesystem::remove(_Limits._File, ignored);
        }
        _Done = true;
    }

    float Progress() const
    {
        curl_off_t total = 0;
        curl_easy_getinfo(_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        return _Done ? 1 : total > 0 ? static_cast<float>(_ReceivedBytes) / static_cast<float>(total) : 0;
    }

    long Status() const
    {
        long status = 0;
        curl_easy_getinfo(_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    bool _Done = false;
    bool _WriteFailed = false;
    std::string _ErrorText;
    std::string _Body;

private:
    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(_Easy.get(), option, value);
    }

    void CannotWrite()
    {
        _WriteFailed = true;
        _Fault = {};
    }

    /// Half the answer, after a mark, as a faulty network might deliver it.
    void Garble()
    {
        if (_Output) {
            std::fflush(_Output);
            std::error_code ignored;
            std::filesystem::resize_file(_Limits._File, _ReceivedBytes / 2, ignored);
        } else {
            _Received = "<garbled>" + _Received.substr(0, _Received.size() / 2);
        }
    }

    /// Whether the file could not be finished.
    bool CloseOutput() { return _Output && std::fclose(std::exchange(_Output, nullptr)) != 0; }

    void SetUp(const std::string& url)
    {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, _Limits._Local ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // Only a GET follows a redirect: a POST's headers hold the player's token.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
        // A large buffer speeds a download, but costs an answer of a few bytes more than its own reading.
        if (!_Limits._File.empty())
            Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_Limits._MaxBytes));
        Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (!transport::TrustedCertificates().empty())
            Set(CURLOPT_SSL_CTX_FUNCTION, &TrustCertificates);
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
            Set(CURLOPT_NOPROXY, "*");
    }

    void SetUpPost(const std::string& url, const std::string& body, const HttpHeaders& headers)
    {
        if (CURLU* address = ParsedAddress(url))
            Set(CURLOPT_CURLU, address);
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        const auto breaksLine = [](char character) { return character == '\r' || character == '\n'; };
        std::string line;
        for (const auto& [name, value] : headers)
            if (std::ranges::none_of(value, breaksLine)) {
                line.assign(name).append(": ").append(value);
                lines = curl_slist_append(lines, line.c_str());
            }
        _Headers.reset(lines);
        Set(CURLOPT_HTTPHEADER, lines);
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context)
    {
        auto& self = *static_cast<HttpTransfer*>(context);
        if (self._ReceivedBytes + count > self._Limits._MaxBytes) {
            self._WireError = fmt::format("the answer is longer than {} bytes", self._Limits._MaxBytes);
            return 0;
        }
        self._ReceivedBytes += count;
        if (!self._Output) {
            self._Received.append(bytes, count);
        } else if (std::fwrite(bytes, 1, count, self._Output) != count) {
            self.CannotWrite();
            return 0;
        }
        return count;
    }

    NetFault _Fault;
    HttpLimits _Limits;
    double _Elapsed = 0;
    std::FILE* _Output = nullptr;
    std::size_t _ReceivedBytes = 0;
    Multi _Multi = SharedMulti();
    std::shared_ptr<EasyPool> _Pool = SharedPool();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _Easy{_Pool->Take(), curl_easy_cleanup};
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
    const auto givingUp = std::chrono::steady_clock::now() + LockStepPatience;
    bool late = false;
    const int waitMs = !lockStep ? FrameWaitMs : transport::IsServing() ? ServingWaitMs : LockStepWaitMs;
    for (bool waited = false; Perform(multi) && (lockStep || !waited) && !late; waited = true) {
        // A server on this thread answers only while it is served, and a request that it has handled needs no wait.
        if (!lockStep || !transport::Serve())
            curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        late = lockStep && std::chrono::steady_clock::now() > givingUp;
    }

    std::erase_if(unfinished, [seconds, late](const std::weak_ptr<HttpTransfer>& handle) {
        const auto transfer = handle.lock();
        if (transfer)
            transfer->Advance(seconds, late);
        return !transfer || transfer->_Done;
    });
}

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : _Transfer(std::move(transfer))
{
    unfinished.push_back(_Transfer);
}

HttpRequest HttpRequest::Get(const std::string& url, const HttpLimits& limits)
{
    return HttpRequest(std::make_shared<HttpTransfer>(url, nullptr, HttpHeaders(), limits));
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body, const HttpHeaders& headers)
{
    return HttpRequest(std::make_shared<HttpTransfer>(url, &body, headers, HttpLimits()));
}

bool HttpRequest::IsDone() const
{
    return _Transfer->_Done;
}

bool HttpRequest::CouldNotStore() const
{
    return Failed() && _Transfer->Status() == InsufficientStorage;
}

bool HttpRequest::CouldNotWrite() const
{
    return Failed() && _Transfer->_WriteFailed;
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
