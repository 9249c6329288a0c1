/*
 * Sends requests to the backend and hands over their answers from Update, never from within Post.
 * Post and Later both append to one list; an entry without a request is due at the next Update,
 * the others once their request is done. Deliver then turns the response into one result.
 */
#include "sdk/local/PlatformClient.h"

#include "base/Log.h"

namespace wl {

namespace {

constexpr std::string_view NoError = "0";

void Deliver(const HttpRequest& request, const PublisherSdk::Answer<Json>& answer)
{
    const Json frame = Json::TryParse(request.Body()).value_or(Json());
    if (request.CouldNotStore()) {
        answer({SdkCode::StorageFailure, "CannotSave"}, {});
    } else if (!frame.Has("Data")) {
        Log::Warn("The platform did not answer: {}", request.Failed() ? request.ErrorText() : "unreadable answer");
        answer({SdkCode::NetworkFailure, "NetworkError"}, {});
    } else if (frame["Error"]["Post"].AsString() != NoError) {
        answer({SdkCode::Refused, "Sdk_Refused"}, {});
    } else {
        answer({}, frame["Data"]);
    }
}

} // namespace

void PlatformClient::Post(std::string_view request, const std::string& token, const Json& body,
                          PublisherSdk::Answer<Json> answer)
{
    const HttpRequest sent = HttpRequest::Post(fmt::format("{}/platform/{}", _ServerUrl, request), body.Dump(),
                                               {{"Content-Type", "application/json"}, {"auth", token}});
    _Pending.push_back({sent, [sent, answer = std::move(answer)] { Deliver(sent, answer); }});
}

void PlatformClient::Later(Action action)
{
    _Pending.push_back({std::nullopt, std::move(action)});
}

void PlatformClient::Update()
{
    // Due actions are gathered first and run after the list is pruned. An action may call Post or
    // Later, which must not grow the list while erase_if walks it; what it adds waits for the next
    // Update.
    std::vector<Action> due;
    std::erase_if(_Pending, [&due](const Pending& pending) {
        const bool isDue = !pending._Awaited || pending._Awaited->IsDone();
        if (isDue)
            due.push_back(pending._Then);
        return isDue;
    });
    for (const Action& action : due)
        Guarded(action);
}

} // namespace wl
