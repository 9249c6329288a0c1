/// The server side of the stand-in for the publisher platform: who a player is, what they have linked, and the
/// receipts of its store. A provider's account is whoever knows its secret; the guest is provider 0.
#pragma once

#include "backend/game/Calendar.h"
#include "backend/game/Context.h"

#include <optional>

namespace wl::backend::platform {

struct ProviderAccount {
    static constexpr int Guest = 0;

    int _Provider;
    std::string _Secret;
};

/// The player that the provider's account is linked to, made if there is none. A guest who has since linked a
/// provider is reached through that provider only, so the guest's secret then starts a new player.
PlayerID SignIn(const Context& context, const ProviderAccount& account);
/// A token lasts this long from its last use: a game that is played keeps its own, and one that is picked up again
/// later signs in again.
constexpr double TokenSeconds = 7 * SecondsPerDay;
std::string IssueToken(const Context& context, PlayerID player);
/// Gives the tokens of an older save, which have no expiry yet, the one that a use now would.
void DateOldTokens(const Context& context);
/// Refuses an unknown or expired token, and keeps a good one alive.
PlayerID Authenticate(const Context& context, const std::string& token);
/// Ends the token and the game logins that were made with it.
void SignOut(const Context& context, const std::string& token);

/// The linked providers, without the guest.
Json ProvidersOf(const Context& context, PlayerID player);
/// Links the provider's account, unless it is another player's: then that player is returned.
std::optional<PlayerID> Link(const Context& context, PlayerID player, const ProviderAccount& account);
void Unlink(const Context& context, PlayerID player, int provider);
/// "PlayerID", "Name" and "StageClear", by which a person can tell two saves apart.
Json Describe(const Context& context, PlayerID player);

/// A receipt is "ProductID" and "BypassInfo". It exists from its issue until it is finished.
Json IssueReceipt(const Context& context, PlayerID player, const std::string& productID);
Json UnfinishedReceipts(const Context& context, PlayerID player);
void FinishReceipt(const Context& context, PlayerID player, const std::string& proof);
bool IsUnfinishedReceipt(const Context& context, AccountID account, const std::string& productID,
                         const std::string& proof);

} // namespace wl::backend::platform
