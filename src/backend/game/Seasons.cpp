/*
 * Moves an account from the fishing battle's past season to the current one. Roll first has the
 * old season's ranks fixed for the whole country, then takes the account's own ranks out of them
 * and resets its scores. The ranks must be fixed first, because they are computed from the scores
 * and seasons that rolling overwrites.
 */
#include "backend/game/Seasons.h"

#include "backend/game/Accounts.h"
#include "backend/game/Calendar.h"
#include "backend/game/Rankings.h"

namespace wl::backend::seasons {

namespace {

/// The keys of the battle's score rewards in T_ExploreReward.
constexpr int FirstBattleChapter = 200006;
constexpr int LastBattleChapter = 200009;

void FixFinalRanks(const Context& context, const std::string& country, int season)
{
    Database& database = context._Database;
    // The insert returns a row only for the first caller of a season and country; the others get
    // null and leave. Scores written into the old season later therefore do not change the ranks.
    if (database.Value("INSERT OR IGNORE INTO closed_seasons VALUES (?, ?) RETURNING 1", {season, country}).IsNull())
        return;
    for (const char* game : rankings::BattleGames)
        for (const Json& row : rankings::OfBattle(context, country, game, season))
            database.Run("INSERT INTO final_ranks VALUES (?, ?, ?, ?)",
                         {row["IDX"].AsLong(), season, game, row["Rank"]});
}

/// 0 for an account that had no score.
int TakeFinalRank(const Context& context, AccountID account, int season, const std::string& game)
{
    // The rank is deleted as it is read, so each one is handed out once.
    const Json rank =
        context._Database.Value("DELETE FROM final_ranks WHERE account = ? AND season = ? AND game = ? RETURNING rank",
                                {account, season, game});
    return rank.AsInt();
}

} // namespace

int Current(const Context& context)
{
    return WeekOf(Today(context._Clock));
}

void Roll(const Context& context, AccountID account)
{
    RowStore rows = context.RowsOf(account);
    const int ended = rows.Find("T_Player")["BattleSeason"].AsInt();
    // An account that was away for several weeks goes straight to the current season, with the
    // ranks of the last one it was in.
    if (ended >= Current(context))
        return;

    FixFinalRanks(context, accounts::CountryOf(context, account), ended);
    Json player = Json::Object({{"BattleSeason", Current(context)}});
    // "BattleTouch" goes to 0 and its rank to "BattleTouchPrevRank".
    for (const char* game : rankings::BattleGames)
        player.Set(game, 0).Set(std::string(game) + "PrevRank", TakeFinalRank(context, account, ended, game));
    rows.Upsert("T_Player", player);

    for (const Json& row : rows.Select("T_ExploreReward"))
        if (const int key = row["ExploreKey"].AsInt(); key >= FirstBattleChapter && key <= LastBattleChapter)
            rows.Delete("T_ExploreReward", row);
}

} // namespace wl::backend::seasons
