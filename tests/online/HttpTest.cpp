#include "engine/net/HttpRequest.h"
#include "tests/online/Fixture.h"

namespace wl {
namespace {

using Http = OnlineTest;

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
    ASSERT_TRUE(ConfigMgr::SetServerInfo(Await(HttpRequest::Get(_Url + "/ServerInfo")).Body()));
    EXPECT_EQ(ConfigMgr::GetVersion(), 7);
    EXPECT_TRUE(ConfigMgr::GetMaintenance());
    EXPECT_EQ(ConfigMgr::GetSocket(), _ChatUrl);
    EXPECT_EQ(Await(HttpRequest::Get(ConfigMgr::GetCSV() + "/Item")).Body(), "items");

    const std::string outside = "/files/../" + _Data.Path().filename().string() + "/backend.sqlite";
    EXPECT_EQ(_Backend->Handle({._IsPost = false, ._Path = outside})._Status, backend::Response::NotFound);
    EXPECT_TRUE(Await(HttpRequest::Get(_Url + "/files/csv")).Failed());
}

TEST_F(Http, ReadsLocalFilesAndReportsADeadServer)
{
    _Data.Write("a 100% #odd name", "cached");
    EXPECT_EQ(Await(HttpRequest::Get(FileUrl(_Data / "a 100% #odd name"))).Body(), "cached");
    EXPECT_TRUE(Await(HttpRequest::Get(FileUrl(_Data / "missing"))).Failed());
    _Backend.reset();
    EXPECT_TRUE(Await(HttpRequest::Get(_Url + "/ServerInfo")).Failed());
}

TEST_F(Http, AnOversizedRequestGetsARefusalAndNotAnErrorStatus)
{
    const std::string body = "{}" + std::string(8 * backend::Request::MaxBodyBytes, ' ');
    const HttpRequest request = Await(HttpRequest::Post(_Url + "/account/syncTime", body));
    ASSERT_EQ(request.ErrorText(), "");
    EXPECT_EQ(Json::Parse(request.Body())["Error"]["Post"].AsString(), "18");
}

TEST_F(Http, InjectedFaultsPlayOutInPumpedTime)
{
    using enum NetFault::Kind;
    const struct {
        NetFault _Fault;
        bool _DoneAt1, _DoneAt2, _Failed, _Readable, _Handled;
    } cases[] = {
        {{None, 1.5}, false, true, false, true, true},  {{Drop}, true, true, true, false, false},
        {{LoseAnswer}, true, true, true, false, true},  {{Garble}, true, true, false, false, true},
        {{Silence}, false, false, false, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(ToInt(expected._Fault._Kind));
        const HttpHeaders auth = {{"auth", _Backend->CreatePlayer("GLB", "")._PlatformToken}};
        Inject("signOut", expected._Fault);
        const HttpRequest request = HttpRequest::Post(_Url + "/platform/signOut", "", auth);
        Network::Pump(1);
        EXPECT_EQ(request.IsDone(), expected._DoneAt1);
        Network::Pump(1);
        EXPECT_EQ(request.IsDone(), expected._DoneAt2);
        EXPECT_EQ(request.Failed(), expected._Failed);
        EXPECT_EQ(Json::TryParse(request.Body()).has_value(), expected._Readable);

        const Json player = Json::Parse(Await(HttpRequest::Post(_Url + "/platform/player", "", auth)).Body());
        EXPECT_EQ(!player["Data"].Has("PlayerID"), expected._Handled);
    }
}

} // namespace
} // namespace wl
