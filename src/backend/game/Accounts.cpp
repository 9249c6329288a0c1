/*
 * Turns a player's platform token into a login for one country's game account, and answers for
 * that account afterwards. Login checks the platform token, opens the account if need be and hands
 * out a game token; Authenticate and Leave find the account again through FindLogin, which also
 * renews both tokens. The tables hold hashes of the tokens, so a token is hashed before each
 * lookup.
 */
#include "backend/game/Accounts.h"

#include "backend/Refusal.h"
#include "backend/Rules.h"
#include "backend/game/Calendar.h"
#include "backend/game/Mailbox.h"
#include "backend/game/Platform.h"
#include "backend/game/Seasons.h"
#include "base/Crypto.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace wl::backend::accounts {

namespace {

constexpr int FirstChapter = 1;
constexpr int FirstRod = 0;
/// A login used again this soon keeps the expiry that its last use gave it: its week is shorter by this at most, and a
/// game that writes a row a second does not write its login with each.
constexpr double RenewSeconds = 60;

// Open calls this right after inserting the account, since the rows and the mail need its id. The
// season starts as the current one, so seasons::Roll finds nothing to close for a new account.
void Furnish(const Context& context, AccountID account)
{
    const double now = context._Clock.Now();
    RowStore rows = context.RowsOf(account);
    rows.Upsert("T_Player", Json::Object({{"ChapterNow", FirstChapter},
                                          {"Offline", now},
                                          {"BattleSeason", seasons::Current(context)},
                                          {"BattleCount", rules::BattlesPerDay}}));
    rows.Upsert("T_FishingRod", Json::Object({{"FishingRodIndex", FirstRod}}));
    mailbox::Send(
        context, account,
        {"Mail_Welcome", now + rules::WelcomeDays * SecondsPerDay, "Item", rules::WelcomeItem, rules::WelcomeAmount});
}

// Tests code points, not bytes. The last range is the composed Hangul syllables, so a lone ㄱ is
// refused, as are spaces and punctuation.
bool IsNameCharacter(char32_t character)
{
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within('0', '9') || within('a', 'z') || within('A', 'Z') || within(U'가', U'힣');
}

/// The account of a living login, which is kept alive; null when the account has left.
Json FindLogin(const Context& context, const std::string& hashed)
{
    const double now = context._Clock.Now();
    const Json logins =
        context._Database.Query("SELECT account, expiry FROM logins WHERE token = ? AND expiry > ?", {hashed, now});
    if (logins.Size() == 0)
        throw Refusal::NotSignedIn();
    const double expiry = now + platform::TokenSeconds;
    // With a week of 604800 seconds, a login made at time 0 expires at 604800. Used at 30, it is
    // compared with 604770 and nothing is written; used at 61, it is compared with 604801 and
    // moves to 604861.
    if (logins[0]["expiry"].AsDouble() < expiry - RenewSeconds) {
        context._Database.Run("UPDATE logins SET expiry = ? WHERE token = ?", {expiry, hashed});
        // The platform token is renewed along with the login, and max keeps this from ever
        // shortening its life.
        context._Database.Run("UPDATE player_tokens SET expiry = max(expiry, ?) WHERE token = "
                              "(SELECT player_token FROM logins WHERE token = ?)",
                              {expiry, hashed});
    }
    return logins[0]["account"];
}

} // namespace

std::string Login(const Context& context, PlayerID player, const std::string& country, const std::string& platformToken)
{
    // An unknown or expired token has already thrown inside the call; this comparison refuses a
    // good token that belongs to another player.
    if (platform::Authenticate(context, platformToken) != player)
        throw Refusal::NotSignedIn();

    Database& database = context._Database;
    const double now = context._Clock.Now();
    database.Run("DELETE FROM logins WHERE expiry <= ?", {now});
    std::string token = RandomToken();
    database.Run("REPLACE INTO logins VALUES (?, ?, ?, ?)", {Sha256Text(token), Open(context, player, country),
                                                             Sha256Text(platformToken), now + platform::TokenSeconds});
    return token;
}

AccountID Authenticate(const Context& context, const std::string& token)
{
    const Json account = FindLogin(context, Sha256Text(token));
    // The login can outlast its account. Here that is a refusal, while Leave goes on with the
    // null.
    if (account.IsNull())
        throw Refusal::NotSignedIn();
    return account.AsLong();
}

void Leave(const Context& context, const std::string& token)
{
    const std::string hashed = Sha256Text(token);
    const Json account = FindLogin(context, hashed);
    // On a repeated call the account is null, and "id = NULL" matches no row, so nothing happens.
    // The login row is not deleted here, because the next statement finds the platform token
    // through it.
    context._Database.Run("DELETE FROM accounts WHERE id = ?", {account});
    context._Database.Run("DELETE FROM player_tokens WHERE token = (SELECT player_token FROM logins WHERE token = ?)",
                          {hashed});
}

AccountID Open(const Context& context, PlayerID player, const std::string& country)
{
    Database& database = context._Database;
    const Json known = database.Value("SELECT id FROM accounts WHERE player = ? AND country = ?", {player, country});
    if (!known.IsNull())
        return known.AsLong();
    // Checked only when a new account is needed, so a player at the limit still reaches the
    // existing ones.
    if (database.Value("SELECT count(*) FROM accounts WHERE player = ?", {player}).AsInt() >= rules::MostCountries)
        throw Refusal::Malformed(fmt::format("a player has an account on {} servers at most", rules::MostCountries));

    const Json made = database.Value("INSERT INTO accounts (player, country, reset_day) VALUES (?, ?, ?) RETURNING id",
                                     {player, country, Today(context._Clock)});
    Furnish(context, made.AsLong());
    return made.AsLong();
}

std::string CountryOf(const Context& context, AccountID account)
{
    return context._Database.Value("SELECT country FROM accounts WHERE id = ?", {account}).AsString();
}

Json PlayerRow(const Context& context, AccountID account)
{
    Json row = context.RowsOf(account).Find("T_Player");
    // Added to the answer only, not stored. The id goes out as text, as it does in the rankings.
    row.Set("IDX", std::to_string(account));
    row.Set("Name", context._Database.Value("SELECT name FROM accounts WHERE id = ?", {account}).AsString());
    return row;
}

bool IsNameFree(const Context& context, AccountID account, const std::string& name)
{
    const std::u32string characters = DecodeUtf8(name);
    // The length counts characters: "고양이" is 3, though it takes 9 bytes. Leaving out the account's
    // own id lets it keep the name that it has.
    return !characters.empty() && std::ssize(characters) <= rules::MaxNameLength &&
           std::ranges::all_of(characters, IsNameCharacter) &&
           context._Database.Value("SELECT 1 FROM accounts WHERE name = ? AND id != ?", {name, account}).IsNull();
}

void SetName(const Context& context, AccountID account, const std::string& name)
{
    context._Database.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, account});
}

} // namespace wl::backend::accounts
