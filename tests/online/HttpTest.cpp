/*
 * Exercises the HTTP client against the real backend and a folder server: addresses, local files,
 * size limits, deadlines, reuse of connections and injected faults. In lock-step a single pump of
 * zero seconds sees a request through, which is what Await relies on. Tests about time hold the
 * request instead and pump whole seconds, so deadlines and delays follow pumped time.
 */
#include "engine/net/HttpRequest.h"
#include "tests/FolderServer.h"
#include "tests/online/Fixture.h"

namespace wl {
namespace {

using Http = OnlineTest;

// Works only in lock-step and for a request with no delay injected: it must be unfinished before
// the one pump and finished after it.
HttpRequest Await(const HttpRequest& request)
{
    EXPECT_FALSE(request.IsDone());
    Network::Pump(0);
    EXPECT_TRUE(request.IsDone());
    return request;
}

TEST_F(Http, TheServerInfoLeadsToTheServedFilesAndToNoOthers)
{
    _Backend->SetStatus({._Version = 7, ._Maintenance = true});
    // Feeds the backend's own answer to the configuration, so the addresses checked below are the
    // ones a real game would be given.
    ASSERT_TRUE(ConfigMgr::SetServerInfo(Await(HttpRequest::Get(_Url + "/ServerInfo")).Body()));
    EXPECT_EQ(ConfigMgr::GetVersion(), 7);
    EXPECT_TRUE(ConfigMgr::GetMaintenance());
    EXPECT_EQ(ConfigMgr::GetSocket(), _ChatUrl);
    EXPECT_EQ(Await(HttpRequest::Get(ConfigMgr::GetCSV() + "/Item")).Body(), "items");

    const std::string outside = "/files/../" + _Data.Path().filename().string() + "/backend.sqlite";
    // Goes straight to the backend, so that no client can tidy away the ".." on the way.
    EXPECT_EQ(_Backend->Handle({._IsPost = false, ._Path = outside})._Status, backend::Response::NotFound);
    EXPECT_TRUE(Await(HttpRequest::Get(_Url + "/files/csv")).Failed());
}

TEST_F(Http, ReadsLocalFilesOnlyWhenAskedToAndReportsADeadServer)
{
    // Space, percent and hash all have a meaning in an address, so the file is found only if
    // FileUrl escapes them.
    _Data.Write("a 100% #odd name", "cached");
    EXPECT_EQ(Await(HttpRequest::Get(FileUrl(_Data / "a 100% #odd name"), {._Local = true})).Body(), "cached");
    EXPECT_TRUE(Await(HttpRequest::Get(FileUrl(_Data / "missing"), {._Local = true})).Failed());
    // The same existing file fails without the local flag, so it is the missing permission that
    // counts and not the path.
    EXPECT_TRUE(Await(HttpRequest::Get(FileUrl(_Data / "a 100% #odd name"))).Failed());
    // Destroys the server, so its address no longer answers.
    _Backend.reset();
    EXPECT_TRUE(Await(HttpRequest::Get(_Url + "/ServerInfo")).Failed());
}

TEST_F(Http, AServerNamesOnlyAddressesOnTheNetwork)
{
    // The upper-case HTTPS shows that the scheme is compared without regard to case.
    const Json sound = Json::Object({{"IP", _Url + "/"},
                                     {"CSV", _Url + "/files/csv"},
                                     {"AssetBundles", "HTTPS://example.org/bundles"},
                                     {"Socket", _ChatUrl}});
    ASSERT_TRUE(ConfigMgr::SetServerInfo(Json::Object({{"Live", sound}, {"Test", sound}}).Dump()));
    // Spoils one address at a time, 4 keys by 4 addresses by 2 kinds, 32 cases in all. The Test
    // entry is checked as well, although the fixture's configuration is of type Live.
    for (const char* key : {"IP", "CSV", "AssetBundles", "Socket"})
        for (const char* address : {"file:///dev/zero", "FILE:///dev/zero", "/dev/zero", "ftp://example.org"})
            for (const char* kind : {"Live", "Test"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", kind, key, address));
                Json info = Json::Object({{"Live", sound}, {"Test", sound}});
                info.Set(kind, Json(sound).Set(key, address));
                EXPECT_FALSE(ConfigMgr::SetServerInfo(info.Dump()));
            }
    // The refused answers have left the earlier, accepted addresses in place.
    EXPECT_EQ(ConfigMgr::GetAssetBundle(), "HTTPS://example.org/bundles");
}

TEST_F(Http, AnAnswerIsCutAtItsLimitOrWrittenToItsFile)
{
    TempFolder site;
    FolderServer server(site.Path());
    site.Write("list", std::string(100, '{'));
    // The list is 100 bytes long: a limit of 99 fails and one of exactly 100 passes, so the limit
    // is inclusive.
    EXPECT_TRUE(Await(HttpRequest::Get(server.Url() + "/list", {._MaxBytes = 99})).Failed());
    EXPECT_EQ(Await(HttpRequest::Get(server.Url() + "/list", {._MaxBytes = 100})).Body().size(), 100);

    const HttpRequest saved =
        Await(HttpRequest::Get(server.Url() + "/list", {._MaxBytes = 100, ._File = site / "copy"}));
    EXPECT_FALSE(saved.Failed());
    // The answer went to the file, so the body stays empty.
    EXPECT_EQ(saved.Body(), "");
    EXPECT_EQ(ReadFile(site / "copy"), std::string(100, '{'));
    EXPECT_TRUE(Await(HttpRequest::Get(server.Url() + "/list", {._MaxBytes = 99, ._File = site / "copy"})).Failed());
    // The copy from the request before is gone too: a failed download leaves no file at its
    // target.
    EXPECT_FALSE(std::filesystem::exists(site / "copy"));

    // Unasked, an answer may be a few MiB. Beyond that it ends as it arrives, with or without a stated length.
    server.Flood(8 * HttpLimits::TextBytes);
    const HttpRequest flood = Await(HttpRequest::Get(server.Url() + "/list"));
    EXPECT_THAT(flood.ErrorText(), testing::HasSubstr("longer than"));
    server.Flood(0);
    server.Dawdle(8 * HttpLimits::TextBytes);
    EXPECT_TRUE(Await(HttpRequest::Get(server.Url() + "/list")).Failed());
}

TEST_F(Http, AnAnswerThatDawdlesFailsAtItsDeadlineInPumpedTime)
{
    TempFolder site;
    FolderServer server(site.Path());
    server.Dawdle(1000);
    // Lock-step would wait for the slow answer, so it is switched off and pumping alone moves the
    // time on.
    Network::SetLockStep(false);
    for (const HttpLimits& limits : {HttpLimits(), HttpLimits{._Deadline = 2}}) {
        const HttpRequest request = HttpRequest::Get(server.Url() + "/slow", limits);
        // Stops one second short of the deadline. For a deadline of 2 the loop pumps once, the
        // request is still open, and the pump after it makes 2 and ends it.
        for (double pumped = 0; pumped < limits._Deadline - 1; ++pumped)
            Network::Pump(1);
        EXPECT_FALSE(request.IsDone());
        Network::Pump(1);
        ASSERT_TRUE(request.IsDone());
        EXPECT_THAT(request.ErrorText(), testing::HasSubstr("no whole answer"));
    }
    // However long its deadline, as for a bundle listed as huge, an answer that crawls has stalled by then.
    const HttpRequest crawl = HttpRequest::Get(server.Url() + "/slow", {._MaxBytes = 1UL << 40, ._Deadline = 1e6});
    Network::Pump(HttpLimits::TextSeconds - 1);
    EXPECT_FALSE(crawl.IsDone());
    Network::Pump(1);
    ASSERT_TRUE(crawl.IsDone());
    EXPECT_THAT(crawl.ErrorText(), testing::HasSubstr("stalled"));
    // A request that the network has swallowed ends there too.
    Inject("signOut", {NetFault::Kind::Silence});
    const HttpRequest silent = HttpRequest::Post(_Url + "/platform/signOut", "");
    Network::Pump(HttpLimits::TextSeconds);
    EXPECT_TRUE(silent.Failed());
}

TEST_F(Http, AServerThatTheWaitingThreadServesAnswersThereAndThenOnItsOwnThreadAgain)
{
    // The backend gives up its own thread first, and only then does the network get the callback
    // that serves requests while it waits.
    _Backend->ServeOnCallersThread(true);
    Network::SetLockStep(true, [this] { return _Backend->Serve(); });
    EXPECT_EQ(Await(HttpRequest::Get(_Url + "/files/csv/Item")).Body(), "items");
    EXPECT_FALSE(Await(HttpRequest::Post(_Url + "/account/syncTime", "{}")).Failed());

    // Undone the other way round: the callback goes before the backend's thread takes over again,
    // after which Serve has nothing to do and returns false.
    Network::SetLockStep(true);
    _Backend->ServeOnCallersThread(false);
    EXPECT_FALSE(_Backend->Serve());
    EXPECT_EQ(Await(HttpRequest::Get(_Url + "/files/csv/Item")).Body(), "items");
}

TEST_F(Http, AnOversizedRequestGetsARefusalAndNotAnErrorStatus)
{
    // Trailing spaces keep the body valid JSON at any size, so the refusal can only be about its
    // length.
    const std::string body = "{}" + std::string(8 * backend::Request::MaxBodyBytes, ' ');
    const HttpRequest request = Await(HttpRequest::Post(_Url + "/account/syncTime", body));
    // The transfer itself succeeds, and the refusal is in the body, where the game can read it.
    ASSERT_EQ(request.ErrorText(), "");
    EXPECT_EQ(Json::Parse(request.Body())["Error"]["Post"].AsString(), "18");
}

TEST_F(Http, ARequestAfterAPostKeepsNothingOfIt)
{
    // Ended transfers hand their connections on: a get that kept the post's body would be posted.
    EXPECT_EQ(Await(HttpRequest::Post(_Url + "/account/syncTime", "{}", {{"Token", "a"}})).ErrorText(), "");
    const HttpRequest info = Await(HttpRequest::Get(_Url + "/ServerInfo"));
    ASSERT_EQ(info.ErrorText(), "");
    EXPECT_TRUE(Json::Parse(info.Body()).Has("Live")) << info.Body();
}

TEST_F(Http, InjectedFaultsPlayOutInPumpedTime)
{
    using enum NetFault::Kind;
    const struct {
        // The fault is followed by whether the request is done after one and after two pumped
        // seconds, whether it failed, whether its body parses, and whether the server carried it
        // out. A delay of 1.5 gives false, then true. A lost answer looks like a dropped request
        // to the client, but the server has acted on it.
        NetFault _Fault;
        bool _DoneAt1, _DoneAt2, _Failed, _Readable, _Handled;
    } cases[] = {
        {{None, 1.5}, false, true, false, true, true},  {{Drop}, true, true, true, false, false},
        {{LoseAnswer}, true, true, true, false, true},  {{Garble}, true, true, false, false, true},
        {{Silence}, false, false, false, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(ToInt(expected._Fault._Kind));
        // A new player for each case, since a sign-out that was handled uses up the token.
        const HttpHeaders auth = {{"auth", _Backend->CreatePlayer("GLB", "")._PlatformToken}};
        Inject("signOut", expected._Fault);
        const HttpRequest request = HttpRequest::Post(_Url + "/platform/signOut", "", auth);
        Network::Pump(1);
        EXPECT_EQ(request.IsDone(), expected._DoneAt1);
        Network::Pump(1);
        EXPECT_EQ(request.IsDone(), expected._DoneAt2);
        EXPECT_EQ(request.Failed(), expected._Failed);
        EXPECT_EQ(Json::TryParse(request.Body()).has_value(), expected._Readable);

        // Only addresses with "signOut" are tampered with, so this question gets through. The old
        // token no longer yields a PlayerID if the sign-out was carried out.
        const Json player = Json::Parse(Await(HttpRequest::Post(_Url + "/platform/player", "", auth)).Body());
        EXPECT_EQ(!player["Data"].Has("PlayerID"), expected._Handled);
    }
}

} // namespace
} // namespace wl
