#include "base/Log.h"
#include "tests/backend/Fixture.h"

namespace wl::backend {
namespace {

using Account = BackendTest;

TEST_F(Account, StartsWithAPlayerARodAndAWelcomeAndNothingElse)
{
    const Json home = HomeOf(NewClient());
    const Json& player = home["Player"][0];
    EXPECT_EQ(player["Name"], "");
    EXPECT_EQ(player["ChapterNow"], 1);
    EXPECT_EQ(player["Offline"], _Clock.Now());
    EXPECT_EQ(player["BattleCount"], 3);
    EXPECT_EQ(player["GuideValue"], 0);
    EXPECT_NE(player["IDX"], HomeOf(NewClient())["Player"][0]["IDX"]);
    EXPECT_EQ(Column(home["FishingRod"], "FishingRodIndex"), Json::Array({0}));

    EXPECT_EQ(home.Size(), 42);
    for (const auto& [array, rows] : home.Members())
        EXPECT_EQ(rows.Size(), array == "Player" || array == "FishingRod" || array == "Mail" ? 1 : 0) << array;
}

TEST_F(Account, ALoginNeedsRecentProofFromTheSameAddress)
{
    const Client other = NewClient();
    const Json guest = Post("platform/signIn", "", Credential(0));
    const std::string login = LoginBody(guest["PlayerID"]).Dump();

    EXPECT_TRUE(IsRefusal(Send("account/authSocial", "", Proof(guest["PlayerID"], other._PlatformToken).Dump())));
    EXPECT_TRUE(IsRefusal(Send("account/login", "", login)));

    Post("account/authSocial", "", Proof(guest["PlayerID"], guest["Token"].AsString()));
    EXPECT_TRUE(IsRefusal(Send("account/login", "", login, "10.0.0.2")));
    _Clock.Advance(Day - 0.25);
    EXPECT_EQ(Send("account/login", "", login)["Data"]["tServer"], "2027-01-05T08:59:59.750Z");
    _Clock.Advance(1);
    EXPECT_TRUE(IsRefusal(Send("account/login", "", login)));
}

TEST_F(Account, ANewLoginEndsTheOldTokenAndNoTokenIsStored)
{
    Client client = NewClient();
    const std::string old = client._Token;
    Login(client);
    EXPECT_TRUE(IsRefusal(Send("home/get", old, "")));
    EXPECT_TRUE(IsRefusal(Send("home/get", "", "")));
    EXPECT_FALSE(IsRefusal(Send("home/get", client._Token, "")));

    _Backend.reset();
    const std::string stored = ReadFile(_Data / "backend.sqlite");
    EXPECT_NE(stored.find(Sha256Text(client._Token)), std::string::npos);
    EXPECT_EQ(stored.find(client._Token), std::string::npos);
    EXPECT_EQ(stored.find(client._PlatformToken), std::string::npos);
}

TEST_F(Account, NamesAreWellFormedAndUniqueAndLeavingFreesOne)
{
    Client tom = NewClient();
    const Client other = NewClient();
    const auto accepts = [&](const Client& client, const char* name, int checkOnly) {
        return Post("legacy/NameCheck", client._Token, Json::Object({{"Name", name}, {"CheckOnly", checkOnly}})) ==
               Json::Object({{"Result", 0}});
    };
    EXPECT_TRUE(accepts(other, "Tom", 1));
    EXPECT_TRUE(accepts(tom, "Tom", 0));
    EXPECT_TRUE(accepts(tom, "Tom", 0)) << "a retry";
    EXPECT_TRUE(accepts(other, "가나다라마바사아자차카1", 1));
    for (const char* name : {"tOM", "", "a b", "é", "ㄱ", "[ff0000]x", "abcdefghijklm"})
        EXPECT_FALSE(accepts(other, name, 0)) << name;
    EXPECT_EQ(HomeOf(other)["Player"][0]["Name"], "");

    Upsert(tom, "T_Item", {{"ItemKey", 2}, {"ItemValue", "5"}});
    Post("legacy/Out", tom._Token);
    Post("legacy/Out", tom._Token);
    EXPECT_TRUE(IsRefusal(Send("home/get", tom._Token, "")));
    EXPECT_TRUE(accepts(other, "Tom", 0));
    Login(tom);
    EXPECT_EQ(HomeOf(tom)["Item"].Size(), 0);
}

TEST_F(Account, AReceiptIsGoodForItsBuyerAndProductUntilItIsFinished)
{
    const Client buyer = NewClient();
    const Client thief = NewClient();
    const Json receipt = Post("platform/purchase", buyer._PlatformToken, Json::Object({{"ProductID", "gems.small"}}));
    const auto result = [&](const Client& client, const Json& shown) {
        return Post("legacy/VerifyReceipt", client._Token, shown)["Result"];
    };
    EXPECT_EQ(result(thief, receipt), 1);
    EXPECT_EQ(result(buyer, Json(receipt).Set("ProductID", "gems.huge")), 1);
    EXPECT_EQ(result(buyer, Json(receipt).Set("BypassInfo", RandomToken())), 1);

    Post("platform/finish", thief._PlatformToken, receipt);
    EXPECT_EQ(result(buyer, receipt), 0);
    EXPECT_EQ(Post("legacy/VerifyReceipt", buyer._Token, receipt),
              Json::Object({{"Result", 0}, {"ProductID", "gems.small"}}));
    Post("platform/finish", buyer._PlatformToken, receipt);
    EXPECT_EQ(result(buyer, receipt), 1);
}

TEST_F(Account, ADataFolderServesOneBackendAtATime)
{
    EXPECT_THAT([&] { Backend(_Clock, _Data.Path(), _Served.Path()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace wl::backend
