#include "backend/game/Accounts.h"

#include "backend/Refusal.h"
#include "backend/Rules.h"
#include "backend/game/Calendar.h"
#include "backend/game/Mailbox.h"
#include "backend/game/Seasons.h"
#include "base/Crypto.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace wl::backend::accounts {

namespace {

constexpr double VoucherSeconds = SecondsPerDay;
constexpr int FirstChapter = 1;
constexpr int FirstRod = 0;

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

bool IsNameCharacter(char32_t character)
{
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within('0', '9') || within('a', 'z') || within('A', 'Z') || within(U'가', U'힣');
}

/// A row whose account is null belongs to an account that has left.
Json FindLogin(const Context& context, const std::string& token)
{
    const Json logins = context._Database.Query("SELECT account FROM logins WHERE token = ?", {Sha256Text(token)});
    if (logins.Size() == 0)
        throw Refusal::NotSignedIn();
    return logins[0];
}

} // namespace

void Vouch(const Context& context, PlayerID player, const std::string& address)
{
    context._Database.Run("REPLACE INTO vouchers VALUES (?, ?, ?)", {player, address, context._Clock.Now()});
}

std::string Login(const Context& context, PlayerID player, const std::string& country, const std::string& address)
{
    Database& database = context._Database;
    database.Run("DELETE FROM vouchers WHERE time < ?", {context._Clock.Now() - VoucherSeconds});
    if (database.Value("SELECT 1 FROM vouchers WHERE player = ? AND address = ?", {player, address}).IsNull())
        throw Refusal::NotSignedIn();

    std::string token = RandomToken();
    database.Run("REPLACE INTO logins VALUES (?, ?)", {Sha256Text(token), Open(context, player, country)});
    return token;
}

AccountID Authenticate(const Context& context, const std::string& token)
{
    const Json login = FindLogin(context, token);
    if (login["account"].IsNull())
        throw Refusal::NotSignedIn();
    return login["account"].AsLong();
}

void Leave(const Context& context, const std::string& token)
{
    context._Database.Run("DELETE FROM accounts WHERE id = ?", {FindLogin(context, token)["account"]});
}

AccountID Open(const Context& context, PlayerID player, const std::string& country)
{
    Database& database = context._Database;
    const Json known = database.Value("SELECT id FROM accounts WHERE player = ? AND country = ?", {player, country});
    if (!known.IsNull())
        return known.AsLong();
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
    row.Set("IDX", std::to_string(account));
    row.Set("Name", context._Database.Value("SELECT name FROM accounts WHERE id = ?", {account}).AsString());
    return row;
}

bool IsNameFree(const Context& context, AccountID account, const std::string& name)
{
    const std::u32string characters = DecodeUtf8(name);
    return !characters.empty() && std::ssize(characters) <= rules::MaxNameLength &&
           std::ranges::all_of(characters, IsNameCharacter) &&
           context._Database.Value("SELECT 1 FROM accounts WHERE name = ? AND id != ?", {name, account}).IsNull();
}

void SetName(const Context& context, AccountID account, const std::string& name)
{
    context._Database.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, account});
}

} // namespace wl::backend::accounts
