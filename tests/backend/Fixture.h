/// A backend on a virtual clock that starts on a Monday morning, spoken to without a socket.
#pragma once

#include "backend/Backend.h"
#include "base/Clock.h"
#include "tests/TempFolder.h"

#include <gmock/gmock.h>

namespace wl {

inline void PrintTo(const Json& value, std::ostream* out)
{
    *out << value.Dump();
}

} // namespace wl

namespace wl::backend {

class BackendTest : public testing::Test {
protected:
    static constexpr double Hour = 3600;
    static constexpr double Day = 24 * Hour;
    static constexpr const char* Home = "10.0.0.1";

    struct Client {
        Json _PlayerID;
        std::string _PlatformToken;
        std::string _Token;
        std::string _Secret;
    };

    BackendTest() { Restart(); }

    void Restart() { _Backend.emplace(_Clock, _Data.Path(), _Served.Path()); }

    /// The whole answer, which must have status 200.
    Json Send(const std::string& path, const std::string& token, const std::string& body, const char* address = Home)
    {
        const Response response = _Backend->Handle({true, "/" + path, "host", token, address, body, false});
        EXPECT_EQ(response._Status, Response::Ok) << path;
        return Json::Parse(response._Body);
    }

    static bool IsRefusal(const Json& answer) { return answer["Error"]["Post"] == "18"; }

    /// The data of a request that must succeed.
    Json Post(const std::string& path, const std::string& token, const Json& body = Json::Object())
    {
        const Json answer = Send(path, token, body.Dump());
        EXPECT_FALSE(IsRefusal(answer)) << path << ": " << answer["Error"].Dump();
        return answer["Data"];
    }

    static Json Credential(int provider, const std::string& secret = RandomToken())
    {
        return Json::Object({{"Provider", provider}, {"Secret", secret}});
    }

    static Json Proof(const Json& playerID, const std::string& platformToken)
    {
        return Json::Object({{"PlayerID", playerID}, {"Authorization", platformToken}});
    }

    static Json LoginBody(const Json& playerID, const std::string& platformToken, const char* country = "GLB")
    {
        return Json::Object({{"socialId", playerID.AsString()},
                             {"registerInfo", Json::Object({{"nation", country}})},
                             {"Authorization", platformToken}});
    }

    void Login(Client& client, const char* country = "GLB")
    {
        Post("account/authSocial", "", Proof(client._PlayerID, client._PlatformToken));
        client._Token =
            Post("account/login", "", LoginBody(client._PlayerID, client._PlatformToken, country))["accessToken"]
                .AsString();
    }

    /// Signs in with the secret, which makes a new player unless it is known.
    Client NewClient(const char* country = "GLB", const std::string& secret = RandomToken())
    {
        const Json guest = Post("platform/signIn", "", Credential(0, secret));
        Client client{guest["PlayerID"], guest["Token"].AsString(), {}, secret};
        Login(client, country);
        return client;
    }

    /// Signs in anew, as the game does when it is started again after its tokens have expired.
    void ComeBack(Client& client, const char* country = "GLB") { client = NewClient(country, client._Secret); }

    void Upsert(const Client& client, const char* table, std::initializer_list<Json::Member> columns)
    {
        Post("legacy/UpsertTable", client._Token, Json::Object(columns).Set("Table", table));
    }

    Json HomeOf(const Client& client) { return Post("home/get", client._Token); }

    /// One column of some rows.
    static Json Column(const Json& rows, const char* name)
    {
        Json values = Json::Array();
        for (const Json& row : rows)
            values.Add(row[name]);
        return values;
    }

    VirtualClock _Clock;
    TempFolder _Data, _Served;
    std::optional<Backend> _Backend;
};

} // namespace wl::backend
