/*
 * Tests the life of an account through the backend's own requests: first data, login, lapse of
 * tokens, leaving, names and receipts. A client holds two tokens, one for the platform paths and
 * one for the game's, and much here is about how the one vouches for or outlives the other. Most
 * tests pair a refusal with a neighbouring request that succeeds, so that a backend that refuses
 * everything would fail as well. Time moves only when a test advances the fixture's clock.
 */
#include "backend/game/Platform.h"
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

    // The count catches a missing array, which the loop over those present could not notice.
    EXPECT_EQ(home.Size(), 42);
    for (const auto& [array, rows] : home.Members())
        EXPECT_EQ(rows.Size(), array == "Player" || array == "FishingRod" || array == "Mail" ? 1 : 0) << array;
}

TEST_F(Account, ALoginNeedsThePlayersOwnPlatformToken)
{
    const Client other = NewClient();
    // Signed in on the platform alone so far; the guest has no game login yet.
    const Json guest = Post("platform/signIn", "", Credential(0));
    const std::string token = guest["Token"].AsString();

    EXPECT_TRUE(IsRefusal(Send("account/authSocial", "", Proof(guest["PlayerID"], other._PlatformToken).Dump())));
    // With the right proof the same request goes through, so the logins refused below fail for
    // their proof and not for want of this step.
    Post("account/authSocial", "", Proof(guest["PlayerID"], token));
    // Three wrong proofs: a valid token of somebody else, an empty one, and one that was never
    // issued. A body without the field follows.
    for (const std::string& proof : {other._PlatformToken, std::string(), RandomToken()})
        EXPECT_TRUE(IsRefusal(Send("account/login", "", LoginBody(guest["PlayerID"], proof).Dump()))) << proof;
    Json unproved = LoginBody(guest["PlayerID"], token);
    unproved.Remove("Authorization");
    EXPECT_TRUE(IsRefusal(Send("account/login", "", unproved.Dump())));
    EXPECT_TRUE(IsRefusal(Send("account/login", "", LoginBody(other._PlayerID, token).Dump())));

    const Json login = Send("account/login", "", LoginBody(guest["PlayerID"], token).Dump(), "10.0.0.2");
    EXPECT_FALSE(IsRefusal(login)) << "from any address";
    // A login ends the player's older token, so had the refused login under the other's ID gone
    // too far, it would show here.
    EXPECT_FALSE(IsRefusal(Send("home/get", other._Token, ""))) << "the other player's game goes on";
}

TEST_F(Account, TokensLapseAWeekAfterTheirLastUse)
{
    constexpr double Lapse = platform::TokenSeconds;
    const Client idle = NewClient();
    const Client playing = NewClient();
    // Five halves make two and a half lapse times. The one client never pauses for longer than
    // half of one, the other is idle throughout.
    for (int half = 0; half < 5; ++half) {
        _Clock.Advance(Lapse / 2);
        Post("home/get", playing._Token);
    }
    EXPECT_TRUE(IsRefusal(Send("home/get", idle._Token, "")));
    EXPECT_TRUE(IsRefusal(Send("platform/player", idle._PlatformToken, "")));
    EXPECT_TRUE(IsRefusal(Send("account/login", "", LoginBody(idle._PlayerID, idle._PlatformToken).Dump())));
    // The loop used the game token alone, so that use must have kept the platform token alive too.
    Post("platform/receipts", playing._PlatformToken);

    // It does not work the other way round. After these two steps the game token was last used
    // Lapse + 1 seconds ago and is refused, though the platform token was used 2 seconds ago and
    // still holds.
    _Clock.Advance(Lapse - 1);
    Post("platform/player", playing._PlatformToken);
    _Clock.Advance(2);
    EXPECT_TRUE(IsRefusal(Send("home/get", playing._Token, "")));
    Post("platform/player", playing._PlatformToken);
}

TEST_F(Account, SigningOutOrLeavingEndsBothTokens)
{
    const Client out = NewClient();
    const Client left = NewClient();
    const Client bystander = NewClient();
    // One client goes by the platform's path, the other by the game's, and each must lose both
    // tokens and the means to log in again.
    Post("platform/signOut", out._PlatformToken);
    Post("legacy/Out", left._Token);
    for (const Client& client : {out, left}) {
        EXPECT_TRUE(IsRefusal(Send("home/get", client._Token, "")));
        EXPECT_TRUE(IsRefusal(Send("platform/player", client._PlatformToken, "")));
        EXPECT_TRUE(IsRefusal(Send("account/login", "", LoginBody(client._PlayerID, client._PlatformToken).Dump())));
    }
    EXPECT_FALSE(IsRefusal(Send("home/get", bystander._Token, "")));
    EXPECT_FALSE(IsRefusal(Send("platform/player", bystander._PlatformToken, "")));
}

TEST_F(Account, OnlySecretsAsRandomAsTheDevicesAreTaken)
{
    const std::string good = RandomToken();
    std::string upper = good;
    std::ranges::transform(upper, upper.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    // Wrong in length or in alphabet: blanks, a letter beyond f, upper case, one character short,
    // one too many. The exact error code is compared, so that a refusal for another reason does
    // not pass.
    for (const std::string& secret : {std::string(32, ' '), std::string(64, ' '), std::string(64, 'g'), upper,
                                      good.substr(1), good + "0", std::string("password")})
        for (const char* path : {"platform/signIn", "platform/link"})
            EXPECT_EQ(Send(path, NewClient()._PlatformToken, Credential(0, secret).Dump())["Error"]["Code"],
                      "Server_BadRequest")
                << path << " " << secret;
    // The unaltered secret is taken, so it was the changes that were refused.
    Post("platform/signIn", "", Credential(0, good));
}

TEST_F(Account, ANewLoginEndsTheOldTokenAndNoTokenIsStored)
{
    Client client = NewClient();
    const std::string old = client._Token;
    Login(client);
    EXPECT_TRUE(IsRefusal(Send("home/get", old, "")));
    EXPECT_TRUE(IsRefusal(Send("home/get", "", "")));
    EXPECT_FALSE(IsRefusal(Send("home/get", client._Token, "")));

    // Ends the backend, so that its database file is no longer in use when it is read.
    _Backend.reset();
    const std::string stored = ReadFile(_Data / "backend.sqlite");
    // Finding the hash shows that the login is in this file. Without it, the two searches below
    // would pass on an empty file as well.
    EXPECT_NE(stored.find(Sha256Text(client._Token)), std::string::npos);
    EXPECT_EQ(stored.find(client._Token), std::string::npos);
    EXPECT_EQ(stored.find(client._PlatformToken), std::string::npos);
}

TEST_F(Account, NamesAreWellFormedAndUniqueAndLeavingFreesOne)
{
    const std::string secret = RandomToken();
    const Client tom = NewClient("GLB", secret);
    const Client other = NewClient();
    // The whole answer is compared, so any other result or an additional field counts as a no.
    const auto accepts = [&](const Client& client, const char* name, int checkOnly) {
        return Post("legacy/NameCheck", client._Token, Json::Object({{"Name", name}, {"CheckOnly", checkOnly}})) ==
               Json::Object({{"Result", 0}});
    };
    // Merely checking a name must not reserve it: the other client asks first, and Tom still gets
    // it.
    EXPECT_TRUE(accepts(other, "Tom", 1));
    EXPECT_TRUE(accepts(tom, "Tom", 0));
    EXPECT_TRUE(accepts(tom, "Tom", 0)) << "a retry";
    // Twelve characters but 34 bytes in UTF-8, so the limit counts characters. The last name
    // refused below has thirteen.
    EXPECT_TRUE(accepts(other, "가나다라마바사아자차카1", 1));
    for (const char* name : {"tOM", "", "a b", "é", "ㄱ", "[ff0000]x", "abcdefghijklm"})
        EXPECT_FALSE(accepts(other, name, 0)) << name;
    // None of the refused names may have been stored.
    EXPECT_EQ(HomeOf(other)["Player"][0]["Name"], "");

    Upsert(tom, "T_Item", {{"ItemKey", 2}, {"ItemValue", "5"}});
    Post("legacy/Out", tom._Token);
    // Sent again as a retry, with a token that the first request has already ended.
    Post("legacy/Out", tom._Token);
    EXPECT_TRUE(IsRefusal(Send("home/get", tom._Token, "")));
    EXPECT_TRUE(accepts(other, "Tom", 0));
    // The same secret leads back to the same player ID, but the item written before leaving is
    // gone.
    const Client back = NewClient("GLB", secret);
    EXPECT_EQ(back._PlayerID, tom._PlayerID);
    EXPECT_EQ(HomeOf(back)["Item"].Size(), 0);
}

TEST_F(Account, AReceiptIsGoodForItsBuyerAndProductUntilItIsFinished)
{
    const Client buyer = NewClient();
    const Client thief = NewClient();
    const Json receipt = Post("platform/purchase", buyer._PlatformToken, Json::Object({{"ProductID", "gems.small"}}));
    const auto result = [&](const Client& client, const Json& shown) {
        return Post("legacy/VerifyReceipt", client._Token, shown)["Result"];
    };
    // Each of these three changes one thing: who shows the receipt, the product, or the proof.
    EXPECT_EQ(result(thief, receipt), 1);
    EXPECT_EQ(result(buyer, Json(receipt).Set("ProductID", "gems.huge")), 1);
    EXPECT_EQ(result(buyer, Json(receipt).Set("BypassInfo", RandomToken())), 1);

    // Another player's finish must not use up the buyer's receipt. It is then verified twice, as
    // verifying does not use it up either.
    Post("platform/finish", thief._PlatformToken, receipt);
    EXPECT_EQ(result(buyer, receipt), 0);
    EXPECT_EQ(Post("legacy/VerifyReceipt", buyer._Token, receipt),
              Json::Object({{"Result", 0}, {"ProductID", "gems.small"}}));
    Post("platform/finish", buyer._PlatformToken, receipt);
    EXPECT_EQ(result(buyer, receipt), 1);
}

TEST_F(Account, ADataFolderServesOneBackendAtATime)
{
    // The fixture's own backend already holds this data folder, so a second one must throw while
    // being built.
    EXPECT_THAT([&] { Backend(_Clock, _Data.Path(), _Served.Path()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));
}

} // namespace
} // namespace wl::backend
