/*
 * Computes rankings from the stored game rows at each request, so there is no ranking table to
 * keep up to date. Select picks the query by type, cuts the list to its length and adds the
 * account's own standing; the seasons code calls OfBattle directly to fix the final ranks.
 */
#include "backend/game/Rankings.h"

#include "backend/Refusal.h"
#include "backend/Rules.h"

namespace wl::backend::rankings {

namespace {

constexpr int StageType = 0;
constexpr int FirstBattleType = 1;
constexpr int ChatType = 10;

/// Here no rank is shared: among equals, the older account leads.
Json OfStages(const Context& context, const std::string& country)
{
    // Ids leave as text but are compared as integers, as otherwise "10" would come before "9".
    // Scores of 0 are dropped before the ranks are counted.
    return context._Database.Query(R"(
        SELECT *, row_number() OVER (ORDER BY Score DESC, CAST(IDX AS INTEGER)) AS Rank
        FROM (SELECT CAST(id AS TEXT) AS IDX, ifnull(name, '') AS Name, data ->> 'AccumulateValue' AS Score
              FROM accounts JOIN game_rows ON account = id AND kind = 'T_Accumulate' AND row_key = '["StageClear"]'
              WHERE country = ?)
        WHERE Score > 0 ORDER BY Rank)",
                                   {country});
}

Json OfType(const Context& context, AccountID account, const std::string& country, int type)
{
    if (type == StageType || type == ChatType)
        return OfStages(context, country);
    if (type < FirstBattleType || type >= FirstBattleType + std::ssize(BattleGames))
        throw Refusal::Malformed("there is no such ranking");
    // The season is the account's own, not the calendar's: until it has rolled over, it sees the
    // ranking of the season it is still in.
    const int season = context.RowsOf(account).Find("T_Player")["BattleSeason"].AsInt();
    // Type 1 is index 0, so type 3 gives "BattleSlide".
    return OfBattle(context, country, BattleGames[static_cast<std::size_t>(type - FirstBattleType)], season);
}

} // namespace

Json OfBattle(const Context& context, const std::string& country, const std::string& game, int season)
{
    // Scores of 50, 50 and 30 get the ranks 1, 1 and 3. The id only settles the order in which
    // equals are listed.
    return context._Database.Query(R"(
        SELECT *, rank() OVER (ORDER BY Score DESC) AS Rank
        FROM (SELECT CAST(id AS TEXT) AS IDX, ifnull(name, '') AS Name, data ->> ? AS Score
              FROM accounts JOIN game_rows ON account = id AND kind = 'T_Player'
              WHERE country = ? AND data ->> 'BattleSeason' = ?)
        WHERE Score > 0 ORDER BY Rank, CAST(IDX AS INTEGER))",
                                   {game, country, season});
}

Json Select(const Context& context, AccountID account, const std::string& country, int type)
{
    Json listed = Json::Array();
    Json own;
    // The loop goes on after the list is full, because the account's own row may stand further
    // down.
    for (const Json& row : OfType(context, account, country, type)) {
        if (listed.Size() < rules::RankingLength)
            listed.Add(row);
        if (row["IDX"] == Json(account))
            own = row;
    }
    return Json::Object({{"Ranking", listed}, {"MyRank", own["Rank"].AsInt()}, {"MyScore", own["Score"].AsInt()}});
}

} // namespace wl::backend::rankings
