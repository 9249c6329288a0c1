/*
 * Keeps the platform's side of a player in the database: links from provider accounts to players,
 * tokens that stand for a signed-in player, and receipts for purchases under way. SignIn finds or
 * makes the player, IssueToken gives out a token, and Authenticate turns that token back into the
 * player. Secrets and tokens are stored and looked up as hashes, while a receipt's proof is kept
 * as it is, since UnfinishedReceipts must be able to return it.
 */
#include "backend/game/Platform.h"

#include "backend/Refusal.h"
#include "base/Crypto.h"

#include <fmt/core.h>

namespace wl::backend::platform {

namespace {

/// A purchase is finished as soon as the game has granted it, so a player has one or two unfinished at a time.
constexpr int MostUnfinishedReceipts = 100;

std::optional<PlayerID> OwnerOf(const Context& context, const ProviderAccount& account)
{
    return context._Database
        .Value("SELECT player FROM links WHERE provider = ? AND secret = ?",
               {account._Provider, Sha256Text(account._Secret)})
        .TryLong();
}

void Bind(const Context& context, PlayerID player, const ProviderAccount& account)
{
    context._Database.Run("REPLACE INTO links VALUES (?, ?, ?)",
                          {account._Provider, Sha256Text(account._Secret), player});
}

} // namespace

PlayerID SignIn(const Context& context, const ProviderAccount& account)
{
    const std::optional<PlayerID> owner = OwnerOf(context, account);
    // A guest's link counts only while the player has no other provider. If guest player 5 links
    // provider 2, the guest's secret falls through to a new player, while provider 2's secret
    // still returns 5.
    if (owner && (account._Provider != ProviderAccount::Guest || ProvidersOf(context, *owner).Size() == 0))
        return *owner;

    const PlayerID player = context._Database.Value("INSERT INTO players DEFAULT VALUES RETURNING id").AsLong();
    Bind(context, player, account);
    return player;
}

std::string IssueToken(const Context& context, PlayerID player)
{
    const double now = context._Clock.Now();
    context._Database.Run("DELETE FROM player_tokens WHERE expiry <= ?", {now});
    std::string token = RandomToken();
    context._Database.Run("INSERT INTO player_tokens VALUES (?, ?, ?)",
                          {Sha256Text(token), player, now + TokenSeconds});
    return token;
}

void DateOldTokens(const Context& context)
{
    const double expiry = context._Clock.Now() + TokenSeconds;
    // A use or an issue sets the expiry to one week ahead, so one further off marks a token that
    // has not been dated. Tokens within the week keep their expiry, and running this again at once
    // changes nothing.
    context._Database.Run("UPDATE player_tokens SET expiry = ? WHERE expiry > ?", {expiry, expiry});
}

PlayerID Authenticate(const Context& context, const std::string& token)
{
    const double now = context._Clock.Now();
    // One statement both checks and renews, so there is no gap between the two. No row comes back
    // for an unknown or expired token, which leaves the player null.
    const Json player =
        context._Database.Value("UPDATE player_tokens SET expiry = ? WHERE token = ? AND expiry > ? RETURNING player",
                                {now + TokenSeconds, Sha256Text(token), now});
    if (player.IsNull())
        throw Refusal::NotSignedIn();
    return player.AsLong();
}

void SignOut(const Context& context, const std::string& token)
{
    context._Database.Run("DELETE FROM player_tokens WHERE token = ?", {Sha256Text(token)});
    // A login stores the hash of the platform token that it was made with, so the same hash finds
    // the logins.
    context._Database.Run("DELETE FROM logins WHERE player_token = ?", {Sha256Text(token)});
}

Json ProvidersOf(const Context& context, PlayerID player)
{
    Json providers = Json::Array();
    for (const Json& link : context._Database.Query("SELECT provider FROM links WHERE player = ? AND provider != ?",
                                                    {player, ProviderAccount::Guest}))
        providers.Add(link["provider"]);
    return providers;
}

std::optional<PlayerID> Link(const Context& context, PlayerID player, const ProviderAccount& account)
{
    const std::optional<PlayerID> owner = OwnerOf(context, account);
    // A link that is already the player's own is simply written again. The result is empty on
    // success, and holds the other player when nothing was changed.
    if (owner && *owner != player)
        return owner;
    Bind(context, player, account);
    return std::nullopt;
}

void Unlink(const Context& context, PlayerID player, int provider)
{
    context._Database.Run("DELETE FROM links WHERE player = ? AND provider = ?", {player, provider});
}

Json Describe(const Context& context, PlayerID player)
{
    // Takes the player's oldest account, the one with the lowest id, so the player must have at
    // least one.
    const Json first =
        context._Database.Query("SELECT id, name FROM accounts WHERE player = ? ORDER BY id", {player})[0];
    const Json clears =
        context.RowsOf(first["id"].AsLong()).Find("T_Accumulate", Json::Object({{"AccumulateKey", "StageClear"}}));
    return Json::Object(
        {{"PlayerID", player}, {"Name", first["name"].AsString()}, {"StageClear", clears["AccumulateValue"].AsInt()}});
}

Json IssueReceipt(const Context& context, PlayerID player, const std::string& productID)
{
    // With 99 unfinished receipts one more is issued; with 100 the request is refused until one is
    // finished.
    if (context._Database.Value("SELECT count(*) FROM receipts WHERE player = ?", {player}).AsInt() >=
        MostUnfinishedReceipts)
        throw Refusal::Malformed(fmt::format("{} purchases are not finished yet", MostUnfinishedReceipts));
    return context._Database.Query(
        "INSERT INTO receipts VALUES (NULL, ?, ?, ?) RETURNING product AS ProductID, proof AS BypassInfo",
        {RandomToken(), player, productID})[0];
}

Json UnfinishedReceipts(const Context& context, PlayerID player)
{
    return context._Database.Query(
        "SELECT product AS ProductID, proof AS BypassInfo FROM receipts WHERE player = ? ORDER BY id", {player});
}

void FinishReceipt(const Context& context, PlayerID player, const std::string& proof)
{
    // A proof that is unknown, already finished or another player's matches no row, and nothing
    // happens.
    context._Database.Run("DELETE FROM receipts WHERE player = ? AND proof = ?", {player, proof});
}

bool IsUnfinishedReceipt(const Context& context, AccountID account, const std::string& productID,
                         const std::string& proof)
{
    // Receipts belong to the player, not to an account, so the join goes through the player: a
    // purchase counts for any of the player's accounts. Product and proof must both match the same
    // receipt.
    const Json found = context._Database.Value(
        "SELECT 1 FROM receipts JOIN accounts USING (player) WHERE accounts.id = ? AND product = ? AND proof = ?",
        {account, productID, proof});
    return !found.IsNull();
}

} // namespace wl::backend::platform
