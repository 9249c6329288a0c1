/*
 * Covers who the player is across launches, sign-outs, lapsed tokens and linked accounts. The
 * first sign-in goes through the sheet, while later launches on the same device call LoginHelper
 * alone and must succeed without asking. Sign-ins and restarts are counted over a whole test, so
 * each expected number includes the earlier steps. Player numbers start at 1, which lets a test
 * tell a returning player from a new one.
 */
#include "backend/game/Platform.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"
#include "tests/online/PublisherFixture.h"

namespace wl {
namespace {

class SignInTest : public PublisherTest {
protected:
    SignInTest()
    {
        SystemMgr::_OnRestart.Connect(_Listener, [this] { ++_Restarts; });
    }

    void SignOut()
    {
        OrvekMgr::Logout();
        Settle();
    }

    // Works while the provider is not yet linked. Connecting a linked one opens no sheet, and
    // Choose would have nothing to press.
    void Link(ProviderType provider, const char* choice = "Link")
    {
        OrvekMgr::Connect(provider);
        Choose(choice);
    }

    int _Restarts = 0;
};

TEST_F(SignInTest, AGuestTapsOnceAndIsKnownAtEveryLaterLaunchAndAfterASignOut)
{
    SignIn("Back");
    EXPECT_EQ(_SignIns, 0);
    // Going back does not end the sign-in: the sheet is there again without another LoginHelper.
    Choose("Guest");
    EXPECT_EQ(PrefsMgr::GetLoginType(), "ORVEK");
    EXPECT_EQ(PrefsMgr::GetLoginID(), "1");

    Launch<LocalPublisher>();
    OrvekMgr::LoginHelper();
    Settle();
    // One sign-in from the tap and one from the launch, which found the player by itself.
    EXPECT_EQ(_SignIns, 2);

    PrefsMgr::SetCountry("KOR");
    SignOut();
    EXPECT_EQ(_Restarts, 1);
    // The sign-out sets each of the three values back to "None".
    EXPECT_EQ(PrefsMgr::GetCountry() + PrefsMgr::GetLoginType() + PrefsMgr::GetLoginID(), "NoneNoneNone");
    SignIn();
    // The device still knows its guest, so the same player returns and no second one is made.
    EXPECT_EQ(PrefsMgr::GetLoginID(), "1");
}

TEST_F(SignInTest, ALaunchAfterTheTokenHasLapsedSignsTheSamePlayerInWithoutAsking)
{
    for (const ProviderType linked : {ProviderType::Guest, ProviderType::Google}) {
        SCOPED_TRACE(ToInt(linked));
        SignIn();
        const std::int64_t player = _Publisher->GetPlayer()._ID;
        if (linked != ProviderType::Guest) {
            OrvekMgr::Connect(linked);
            Choose("Link");
        }
        const std::string token = OrvekMgr::GetAuthorization();
        // One second past the lifetime of the token, so the stored one can no longer be used.
        _Clock.Advance(backend::platform::TokenSeconds + 1);
        Launch<LocalPublisher>();
        OrvekMgr::LoginHelper();
        Settle();
        // The player is signed in again without a sheet, keeps the same number and holds a new
        // token.
        EXPECT_FALSE(_Screens._Sheet);
        EXPECT_EQ(_Publisher->GetPlayer()._ID, player);
        EXPECT_NE(OrvekMgr::GetAuthorization(), token);
        // Ends the round signed out, since the next one begins at the sheet.
        SignOut();
    }
}

TEST_F(SignInTest, LinksToggleAndACancelledOneDoesNothing)
{
    SignIn();
    Link(ProviderType::Apple, "Cancel");
    // A cancelled link is the player's own choice, so no dialog reports it and the guest stays a
    // guest.
    EXPECT_FALSE(_Dialog);
    EXPECT_TRUE(OrvekMgr::CheckProviderType(ProviderType::Guest));

    Link(ProviderType::Google);
    EXPECT_TRUE(OrvekMgr::CheckProviderType(ProviderType::Google));
    EXPECT_FALSE(OrvekMgr::CheckProviderType(ProviderType::Facebook));
    EXPECT_FALSE(OrvekMgr::CheckProviderType(ProviderType::Guest));

    // Connecting a provider that is already linked removes the link, and the player is a guest
    // again.
    OrvekMgr::Connect(ProviderType::Google);
    Settle();
    EXPECT_TRUE(OrvekMgr::CheckProviderType(ProviderType::Guest));
}

TEST_F(SignInTest, LinkingAnotherPlayersAccountAsksWhichToKeep)
{
    SignIn();
    Link(ProviderType::Google);
    SignOut();
    SignIn();
    // Player 1 now belongs to the Google account, so signing in as a guest makes a new player.
    EXPECT_EQ(PrefsMgr::GetLoginID(), "2");

    SystemMgr::MoveScene(SceneName::Stage, true);
    Link(ProviderType::Google);
    // Keep stays with player 2: there is no further sign-in, and the one restart is that of the
    // sign-out.
    Choose("Keep");
    EXPECT_EQ(_Publisher->GetPlayer()._ID, 2);
    EXPECT_EQ(_SignIns, 2);
    EXPECT_EQ(_Restarts, 1);

    Link(ProviderType::Google);
    Choose("Switch");
    // Switch restarts the game, and the next sign-in finds player 1 without a sheet.
    EXPECT_EQ(_Restarts, 2);
    OrvekMgr::LoginHelper();
    Settle();
    EXPECT_EQ(PrefsMgr::GetLoginID(), "1");
}

TEST_F(SignInTest, AnUnreachablePlatformEndsInTheQuittingDialogAndCostsNoAccount)
{
    SignIn();
    // The platform's answers can no longer be read, so the sign-in cannot tell who the player is.
    Inject("platform", {NetFault::Kind::Garble});
    OrvekMgr::LoginHelper();
    Settle();
    ASSERT_TRUE(_Dialog);
    EXPECT_EQ(_Dialog->_Title + " " + _Dialog->_Message + " " + _Dialog->_Close, "NetworkFailure NetworkError end");
    _Dialog->_OnClose();
    EXPECT_TRUE(_Engine.IsQuitting());

    Network::SetFaultHook({});
    OrvekMgr::LoginHelper();
    Settle();
    // The failed attempt kept the stored sign-in: once the answers can be read again, the same
    // call succeeds without a sheet.
    EXPECT_EQ(_SignIns, 2);
}

} // namespace
} // namespace wl
