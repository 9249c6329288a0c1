/*
 * Handles the requests about a player rather than a game account: signing in and out, linking
 * providers, and the life of a purchase. SignIn turns a provider's secret into a player and a
 * token, and most of the others find the player again from that token in the "auth" header. A
 * purchase issues a receipt, which can be listed while unfinished and is closed by Finish.
 */
#include "backend/Refusal.h"
#include "backend/Routes.h"
#include "backend/game/Platform.h"
#include "base/Crypto.h"

namespace wl::backend {

namespace {

// The header's token is a platform token here, whereas the game's routes look the same header up
// among the accounts.
PlayerID PlayerOf(const Call& call)
{
    return platform::Authenticate(call._Context, call._Token);
}

platform::ProviderAccount ProviderAccountOf(const Call& call)
{
    platform::ProviderAccount account{RequireInt(call._Body, "Provider"), RequireText(call._Body, "Secret")};
    // A secret is all the proof there is, so it must be as hard to guess as the device's random ones.
    if (!IsRandomToken(account._Secret))
        throw Refusal::Malformed("the secret is not 64 random hexadecimal digits");
    return account;
}

// Reads the providers afresh, so Link and Unlink call it after their change and the game sees the
// new list.
Json Record(const Call& call, PlayerID player)
{
    return Json::Object({{"PlayerID", player}, {"Providers", platform::ProvidersOf(call._Context, player)}});
}

Json SignIn(const Call& call)
{
    const PlayerID player = platform::SignIn(call._Context, ProviderAccountOf(call));
    return Record(call, player).Set("Token", platform::IssueToken(call._Context, player));
}

Json Player(const Call& call)
{
    return Record(call, PlayerOf(call));
}

Json SignOut(const Call& call)
{
    // The token is passed on unchecked by PlayerOf, so signing out twice is not refused on that
    // ground.
    platform::SignOut(call._Context, call._Token);
    return Json::Object();
}

Json Link(const Call& call)
{
    const PlayerID player = PlayerOf(call);
    const std::optional<PlayerID> other = platform::Link(call._Context, player, ProviderAccountOf(call));
    Json record = Record(call, player);
    // Another player coming back is no refusal: the answer is still a normal record, with both
    // players described under "Conflict" so that the two can be compared. "Current" is the one who
    // asked.
    if (other)
        record.Set("Conflict", Json::Object({{"Current", platform::Describe(call._Context, player)},
                                             {"Other", platform::Describe(call._Context, *other)}}));
    return record;
}

Json Unlink(const Call& call)
{
    const PlayerID player = PlayerOf(call);
    platform::Unlink(call._Context, player, RequireInt(call._Body, "Provider"));
    return Record(call, player);
}

Json Purchase(const Call& call)
{
    const PlayerID player = PlayerOf(call);
    // The receipt itself is the whole "Data" of the answer.
    return platform::IssueReceipt(call._Context, player, RequireText(call._Body, "ProductID"));
}

Json Receipts(const Call& call)
{
    return Json::Object({{"Receipts", platform::UnfinishedReceipts(call._Context, PlayerOf(call))}});
}

Json Finish(const Call& call)
{
    const PlayerID player = PlayerOf(call);
    // "BypassInfo" is the same proof that VerifyReceipt of the game's routes checks, so that check
    // has to come before this call.
    platform::FinishReceipt(call._Context, player, RequireText(call._Body, "BypassInfo"));
    return Json::Object();
}

} // namespace

const Routes& PlatformRoutes()
{
    static const Routes routes = {
        {"/platform/signIn", SignIn},     {"/platform/player", Player}, {"/platform/signOut", SignOut},
        {"/platform/link", Link},         {"/platform/unlink", Unlink}, {"/platform/purchase", Purchase},
        {"/platform/receipts", Receipts}, {"/platform/finish", Finish},
    };
    return routes;
}

} // namespace wl::backend
