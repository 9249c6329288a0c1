/// A small game beside the real backend, over loopback and in lock-step.
#pragma once

#include "backend/Backend.h"
#include "engine/net/Network.h"
#include "model/online/ConfigMgr.h"
#include "tests/TempFolder.h"
#include "tests/model/SmallGame.h"

#include <gmock/gmock.h>

namespace wl {

class OnlineTest : public SmallGameTest {
protected:
    OnlineTest()
    {
        _Served.Write("csv/Item", "items");
        _Backend.emplace(_Clock, _Data.Path(), _Served.Path());
        _Url = _Backend->Url();
        _ChatUrl = "ws" + _Url.substr(_Url.find(':')) + "/chat";
        Network::SetLockStep(true);
        ConfigMgr::SetConfig(R"({"Market":"1","Type":"Live"})");
        ConfigMgr::SetServerInfo(
            Json::Object({{"Review", 999999}, {"Live", Json::Object({{"IP", _Url + "/"}, {"Socket", _ChatUrl}})}})
                .Dump());
    }

    ~OnlineTest() override { Network::SetFaultHook({}); }

    /// Does this to every request whose address holds the text.
    static void Inject(const std::string& part, NetFault fault)
    {
        Network::SetFaultHook([=](std::string_view url, std::string_view) {
            return url.find(part) == std::string_view::npos ? NetFault() : fault;
        });
    }

    TempFolder _Data, _Served;
    std::optional<backend::Backend> _Backend;
    std::string _Url, _ChatUrl;
    /// Owns the test's subscriptions.
    Tracked _Listener;
};

} // namespace wl
