/*
 * Tests what the passing of days, weeks, months and seasons does to a player's rows and ranks.
 * Each test writes rows, moves the fixture's clock, lets the client come back and compares the
 * home data with what should be left. Where it matters whether a change is stored or just shown,
 * the table is also read by itself through SelectTable. The ranking tests share helpers that make
 * a player with a score and fetch one ranking.
 */
#include "tests/backend/Fixture.h"

namespace wl::backend {
namespace {

using Resets = BackendTest;

TEST_F(Resets, RowsEndWithTheirPeriodAtLocalMidnight)
{
    _Clock.SetUtcOffset(9 * Hour); // It is Monday 4 January, 18:00.
    const double midnight = _Clock.Now() + 6 * Hour;
    Client client = NewClient();
    // One row for each period under the keys 1 to 6. Writing them again before each step restores
    // those that had ended, so each count depends on the last jump alone.
    const auto writeAll = [&] {
        int key = 0;
        for (const char* period : {"None", "Once", "Repeat", "Month", "Week", "Day"})
            Upsert(client, "T_Item", {{"ItemKey", ++key}, {"ItemReset", period}});
    };
    // Midnight begins a Tuesday, and each line starts from rows written at the time of the line
    // before. One hour later nothing ends. Six days on it is Monday, so the week's row goes with
    // the day's and 4 are left. After 27 days a month begins, on a Monday again: day, week and
    // month end together, which leaves 3.
    const std::pair<double, int> rowsLeft[] = {
        {midnight - 1, 6},
        {midnight, 5},
        {midnight + Hour, 6},
        {midnight + 6 * Day - 1, 5},
        {midnight + 6 * Day, 4},
        {midnight, 6}, // A clock that is set back ends nothing.
        {midnight + 27 * Day - 1, 4},
        {midnight + 27 * Day, 3},
    };
    for (const auto& [time, count] : rowsLeft) {
        writeAll();
        _Clock.Set(time);
        ComeBack(client);
        EXPECT_EQ(HomeOf(client)["Item"].Size(), count) << (time - midnight) / Day;
    }
}

TEST_F(Resets, ANewDayRefillsTheDailyCountsButOnlyInTheHomeData)
{
    Client client = NewClient();
    Upsert(client, "T_Player", {{"BattleCount", 0}});
    Upsert(client, "T_AD", {{"ADKey", 1}, {"ADValue", 3}});
    Upsert(client, "T_Colleague", {{"ColleagueKey", 2}, {"ColleagueLV", 8}, {"Counter", 4}});
    Upsert(client, "T_Mission", {{"MissionKey", "m"}, {"MissionReset", "Day"}});
    Upsert(client, "T_EventList", {{"EventID", "e"}, {"EventReset", "Day"}});
    Upsert(client, "T_EventMission", {{"EventID", "e"}, {"EventNum", 0}, {"EventReset", "Day"}});
    _Clock.Advance(Day);
    ComeBack(client);

    // The stored count is still 0 after the new day, while the home data shows 3: the refill is
    // worked out for the answer and not written to the row.
    const Json selected = Post("legacy/SelectTable", client._Token, Json::Object({{"Table", "T_Player"}}));
    EXPECT_EQ(selected["Table"][0]["BattleCount"], 0);
    const Json home = HomeOf(client);
    EXPECT_EQ(home["Player"][0]["BattleCount"], 3);
    // A colleague is no daily row: it stays with its level, and just its counter starts again.
    EXPECT_EQ(home["Colleague"][0]["Counter"], 0);
    EXPECT_EQ(home["Colleague"][0]["ColleagueLV"], 8);
    for (const char* array : {"AD", "Mission", "EventList", "EventMission"})
        EXPECT_EQ(home[array].Size(), 0) << array;
}

class Rankings : public BackendTest {
protected:
    Client WithScore(int score, const char* country = "GLB")
    {
        Client client = NewClient(country);
        Upsert(client, "T_Player", {{"BattleArrow", score}});
        // Twice the battle score, so that the numbers tell which ranking has answered.
        Upsert(client, "T_Accumulate", {{"AccumulateKey", "StageClear"}, {"AccumulateValue", 2 * score}});
        return client;
    }

    Json Select(const Client& client, int type)
    {
        return Post("legacy/SelectRanking", client._Token, Json::Object({{"Country", "GLB"}, {"Type", type}}));
    }
};

TEST_F(Rankings, AreByCountryAndOnlyBattlesShareARank)
{
    // A score of 0 gets no place: this player is missing from the lists and has rank 0.
    const Client idle = WithScore(0);
    WithScore(40);
    WithScore(100);
    WithScore(999, "KOR");
    const Client tied = WithScore(40);

    EXPECT_EQ(Column(Select(tied, 0)["Ranking"], "Score"), Json::Array({200, 80, 80}));
    // The two scores of 80 take places 2 and 3 here, while in the battles both players with 40 are
    // second.
    EXPECT_EQ(Select(tied, 10)["MyRank"], 3);
    EXPECT_EQ(Column(Select(tied, 2)["Ranking"], "Score"), Json::Array({100, 40, 40}));
    EXPECT_EQ(Select(tied, 2)["MyRank"], 2);
    EXPECT_EQ(Select(tied, 2)["MyScore"], 40);
    EXPECT_EQ(Select(tied, 1)["Ranking"].Size(), 0);
    EXPECT_EQ(Select(idle, 2)["MyRank"], 0);
}

TEST_F(Rankings, ASeasonsRanksAreTheSameWhoeverComesBackFirst)
{
    Client best = WithScore(100);
    Client second = WithScore(40);
    for (const int chapter : {200005, 200006, 200009})
        Upsert(best, "T_ExploreReward", {{"ExploreKey", chapter}, {"ExploreNum", 0}, {"ExploreValue", 1}});
    // Six days on, the season is still the same and the score stands. The day added below begins
    // the next.
    _Clock.Advance(6 * Day);
    ComeBack(best);
    const int season = HomeOf(best)["Player"][0]["BattleSeason"].AsInt();
    EXPECT_EQ(HomeOf(best)["Player"][0]["BattleArrow"], 100);

    _Clock.Advance(Day);
    ComeBack(best);
    ComeBack(second);
    // Fetched twice, because a second look must neither advance the season again nor rank the
    // score that is now 0.
    HomeOf(best);
    const Json home = HomeOf(best);
    EXPECT_EQ(home["Player"][0]["BattleSeason"], season + 1);
    EXPECT_EQ(home["Player"][0]["BattleArrow"], 0);
    EXPECT_EQ(home["Player"][0]["BattleArrowPrevRank"], 1);
    EXPECT_EQ(home["Player"][0]["BattleTouchPrevRank"], 0);
    EXPECT_EQ(Column(home["ExploreReward"], "ExploreKey"), Json::Array({200005}));
    EXPECT_EQ(Select(best, 2)["Ranking"].Size(), 0);

    // The best player's score was reset before the second came back. Ranked by the scores of that
    // moment, the second would be first; the rank must come from the season that ended.
    const Json selected = Post("legacy/SelectTable", second._Token, Json::Object({{"Table", "T_Player"}}));
    EXPECT_EQ(selected["Table"][0]["BattleArrowPrevRank"], 2);
}

} // namespace
} // namespace wl::backend
