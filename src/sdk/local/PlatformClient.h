/// The stand-in's line to the backend's platform/ paths, and its list of things to do on a later frame.
#pragma once

#include "base/Json.h"
#include "base/Ref.h"
#include "engine/net/HttpRequest.h"
#include "sdk/PublisherSdk.h"

namespace wl {

class PlatformClient {
public:
    explicit PlatformClient(std::string serverUrl) : _ServerUrl(std::move(serverUrl)) {}

    /// Answers Success with the data, Refused, or NetworkFailure.
    void Post(std::string_view request, const std::string& token, const Json& body, PublisherSdk::Answer<Json> answer);
    void Later(Action action);
    /// Runs what has become due, in the order in which it was asked for.
    void Update();

private:
    struct Pending {
        std::optional<HttpRequest> _Awaited;
        Action _Then;
    };

    std::string _ServerUrl;
    std::vector<Pending> _Pending;
};

} // namespace wl
