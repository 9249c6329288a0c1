/*
 * One routine at a time loops over the queue: it copies the front request, sends it, waits and
 * hands a readable answer to Receive, which removes the request by its number. After a transport
 * failure the request stays queued, and the next turn takes whatever is in front by then. Receive
 * lets Check act on the error block before any handler of the request runs. Drain sends nothing
 * itself; it watches the loop until the writes are gone or its time is up.
 */
#include "model/online/RequestSender.h"

#include "engine/net/HttpRequest.h"
#include "engine/time/Time.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/GrantJournal.h"
#include "model/online/RequestQueue.h"
#include "model/online/UnsentWrites.h"
#include "model/online/WireRow.h"

namespace wl {
namespace {

constexpr int MaxRetries = 4;
constexpr float RetrySeconds = 5;
constexpr float DrainSeconds = 5;
constexpr float FullDiskRetrySeconds = 30;

/// The "Post" of an error block.
enum class PostCode { Toast = 1, Restart = 8, Quit = 9, Dialog = 10, ExplainAndRestart = 18, ExplainAndQuit = 19 };

HttpRequest Send(const Request& request)
{
    HttpHeaders headers = {{"Content-Type", "application/json"}};
    if (request._Kind != Request::Kind::Account)
        headers.emplace_back("auth", Player::GetToken());
    const std::string body = request._Body.IsNull() ? std::string() : request._Body.Dump();
    return HttpRequest::Post(ConfigMgr::GetIP() + request._Url, body, headers);
}

/// An answer that is no JSON object does not tell that the request was served, so it counts as a transport failure.
std::optional<Json> ReadAnswer(const Request& request, const HttpRequest& http)
{
    std::optional<Json> answer = http.Failed() ? std::nullopt : Json::TryParse(http.Body());
    if (answer && answer->IsObject())
        return answer;
    Log::Warn("{} failed: {}", request._Url, http.Failed() ? http.ErrorText() : "the answer is unreadable");
    return std::nullopt;
}

PostCode CodeOf(const Json& error)
{
    // Without a readable number the code is 0, which no enumerator has, so Check falls past its
    // switch and the answer counts as free of errors.
    return static_cast<PostCode>(error["Post"].TryInt().value_or(0));
}

/// A restart would not help, and would put the queued writes at risk. So the request waits until the player has read
/// why, and is also tried now and then for one who is away.
Routine ExplainFullDisk()
{
    // Shared with the button's callback, because the dialog can still be open when the time runs
    // out and this routine ends.
    const auto read = std::make_shared<bool>(false);
    Notice::OneButton([read] { *read = true; }, "Guidance", "CannotSave", "OK");
    for (float waited = 0; !*read && waited < FullDiskRetrySeconds; waited += Time::UnscaledDelta())
        co_await NextFrame();
}

bool IsInTitle()
{
    return SystemMgr::GetScene() == SceneName::Title;
}

} // namespace

WL_ELEMENT(RequestSender);

void RequestSender::StartPost()
{
    // Two loops would both send the front request, so the old one ends first.
    StopPost();
    _Post = StartRoutine(Post());
}

void RequestSender::StopPost()
{
    _Post.Stop();
}

Routine RequestSender::Post()
{
    for (;;) {
        co_await Until([] { return !RequestQueue::GetAll().empty(); });
        // A copy, since the queue may replace or drop its own element while this routine is
        // suspended.
        const Request request = RequestQueue::GetAll().front();
        if (request._Kind == Request::Kind::Write) {
            // Both saves come before the send, while the request is still queued, so a copy on the
            // device includes it.
            GrantJournal::Save();
            UnsentWrites::Save();
        }
        const HttpRequest http = Send(request);
        co_await Until([&] { return http.IsDone(); });

        if (const std::optional<Json> answer = ReadAnswer(request, http)) {
            Guarded([&] { Receive(request, *answer); });
        } else if (http.CouldNotStore()) {
            // This case is tested before the failure is counted, so a full disk uses up no
            // retries.
            co_await ExplainFullDisk();
        } else if (++_ErrorCnt <= MaxRetries) {
            // Failures 1 to 4 in a row each wait 5 seconds, and the fifth gives up.
            co_await Seconds(RetrySeconds);
        } else {
            UnsentWrites::Keep();
            SystemMgr::Restart();
        }
    }
}

void RequestSender::Receive(const Request& request, const Json& answer)
{
    _ErrorCnt = 0;
    if (!Check(answer["Error"])) {
        // The server has ended the session, so what is left of it must not reach the next one.
        RequestQueue::Clear();
        RequestQueue::ForgetKeptWrites();
        // An Account request belongs to no session yet, so its failure leaves the journal and the
        // device's copy alone.
        if (request._Kind != Request::Kind::Account) {
            GrantJournal::Forget();
            UnsentWrites::Forget();
        }
        return;
    }

    // Actions that wait through AfterStored run inside this call, so before the request's own
    // handlers. The request must be gone before the check below, or it would still count as
    // unstored.
    RequestQueue::Remove(request._Number);
    if (request._Kind == Request::Kind::Write && !RequestQueue::HasUnstoredWrites())
        UnsentWrites::Forget();
    const PostCode code = CodeOf(answer["Error"]);
    // A request without `_OnRefused` goes on to `_OnFinished` even after a toast or a dialog.
    if (request._OnRefused && (code == PostCode::Toast || code == PostCode::Dialog))
        return request._OnRefused();
    try {
        if (request._OnFinished)
            request._OnFinished(answer["Data"]);
    } catch (const BadAnswer& error) {
        Log::Warn("The answer of {} is unreadable: {}", request._Url, error.what());
        if (IsInTitle())
            Abort("BadAnswer", SystemMgr::Restart);
    }
}

bool RequestSender::Check(const Json& error)
{
    const auto message = [&] { return CSVMgr::GetString(error["Code"].AsString(), error["Param"].AsString()); };
    switch (CodeOf(error)) {
    case PostCode::Toast: Notice::Toast(message()); return true;
    case PostCode::Dialog: Notice::OneButton({}, "Guidance", message(), "OK"); return true;
    case PostCode::Restart: SystemMgr::Restart(); return false;
    case PostCode::Quit: SystemMgr::Quit(); return false;
    case PostCode::ExplainAndRestart: Abort(message(), SystemMgr::Restart); return false;
    case PostCode::ExplainAndQuit: Abort(message(), SystemMgr::Quit); return false;
    }
    return true;
}

void RequestSender::Abort(const std::string& message, Action then)
{
    if (!IsInTitle())
        return SystemMgr::Restart();
    // Nothing more may be sent while the dialog is up.
    StopPost();
    Notice::OneButton(std::move(then), "Guidance", message, "OK");
}

bool RequestSender::IsStoring() const
{
    // A stopped loop would never empty the queue, so waiting for it would be pointless.
    return _Post.IsRunning() && RequestQueue::HasWrites();
}

void RequestSender::Drain(Action then)
{
    if (IsStoring())
        StartRoutine(AwaitDrained(std::move(then)));
    else
        then();
}

Routine RequestSender::AwaitDrained(Action then)
{
    Notice::ShowWaiting(false);
    for (float waited = 0; IsStoring() && waited < DrainSeconds; waited += Time::UnscaledDelta())
        co_await NextFrame();
    // Also reached when the 5 seconds are over, so `then` must not assume that the writes are
    // stored.
    then();
}

} // namespace wl
