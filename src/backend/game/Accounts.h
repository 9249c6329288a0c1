/// Game accounts, one for each player and country: their logins, names and first rows.
#pragma once

#include "backend/game/Context.h"

namespace wl::backend::accounts {

/// Returns a new token and ends the account's old one. Refuses unless the platform token is the player's.
std::string Login(const Context& context, PlayerID player, const std::string& country,
                  const std::string& platformToken);
/// Refuses a token that is not the latest of a living account, or has expired. A good one, and the platform token
/// that it was made with, are kept alive.
AccountID Authenticate(const Context& context, const std::string& token);
/// Deletes the token's account with all that it has, and ends the platform token that it was made with. Doing so
/// again is not an error.
void Leave(const Context& context, const std::string& token);

/// The player's account in that country, made if there is none.
AccountID Open(const Context& context, PlayerID player, const std::string& country);
std::string CountryOf(const Context& context, AccountID account);
/// The row of T_Player with "IDX" and "Name", which the game cannot write.
Json PlayerRow(const Context& context, AccountID account);

/// Whether the name is well formed, and no other account's in any letter case.
bool IsNameFree(const Context& context, AccountID account, const std::string& name);
void SetName(const Context& context, AccountID account, const std::string& name);

} // namespace wl::backend::accounts
