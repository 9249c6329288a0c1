/*
 * Tests the requests that ask the server for something and what the model makes of the answers.
 * Each test subscribes to a signal or passes a callback, sends the request through NetworkMgr and
 * plays the server with Answer. The checks then look at what was announced, at the player's values
 * and at the writes that were queued in return.
 */
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/online/NetworkMgr.h"
#include "tests/model/Fixture.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::ElementsAre;

class NetworkQueriesTest : public ModelTest {
protected:
    NetworkQueriesTest()
    {
        Notice::_OnShowWaiting.Connect(_Screen, [this](bool) { _Waiting = true; });
        Notice::_OnHideWaiting.Connect(_Screen, [this] { _Waiting = false; });
    }

    /// Row i is named "cat<i>".
    Ranking AskRanking(int type, const std::vector<int>& scores)
    {
        Json rows = Json::Array();
        for (const int score : scores)
            rows.Add(Json::Object({{"IDX", "1"}, {"Name", Numbered("cat", rows.Size())}, {"Score", score}}));
        Ranking shown{};
        const Tracked screen;
        // The handler writes to a local of this call, so it is tied to a local Tracked and not to
        // _Screen, which lives on.
        NetworkMgr::_OnRanking.Connect(screen, [&](const Ranking& ranking) { shown = ranking; });
        NetworkMgr::SelectRanking(type);
        Answer(Json::Object({{"Ranking", rows}, {"MyRank", 7}, {"MyScore", 1}}).Dump());
        return shown;
    }

    Tracked _Screen;
    bool _Waiting = false;
};

TEST_F(NetworkQueriesTest, BattleRanksAreSharedByEqualScores)
{
    Player::SetName("cat1");
    const Ranking ranking = AskRanking(2, {900, 900, 850, 0, 0});
    std::vector<int> ranks;
    ranks.reserve(ranking._Rows.size());
    for (const Ranking::Row& row : ranking._Rows)
        ranks.push_back(row._Rank);
    // Ranks count from 0, and a tie uses up places: after two rows at 0 the next is 2.
    EXPECT_THAT(ranks, ElementsAre(0, 0, 2, 3, 3));
    // Here the server's own rank is kept, although "cat1" is in the list.
    EXPECT_EQ(ranking._MyRank, 7);
}

TEST_F(NetworkQueriesTest, TheStageRankingListsAHundredAndFindsThePlayerBeyondThem)
{
    const std::vector<int> scores(150, 5);
    Player::SetName("cat120");
    const Ranking ranking = AskRanking(Ranking::Stages, scores);
    ASSERT_EQ(ranking._Rows.size(), 100u);
    // Stage ranks go by place even though all scores are equal.
    EXPECT_EQ(ranking._Rows.back()._Rank, 99);
    // The player is looked up by name in all 150 rows before the list is cut to 100. _MyRank
    // counts from 1, so row 120 gives 121.
    EXPECT_EQ(ranking._MyRank, 121);

    Player::SetName("unlisted");
    // Without a matching name the rank sent by the server remains.
    EXPECT_EQ(AskRanking(Ranking::Stages, scores)._MyRank, 7);
}

TEST_F(NetworkQueriesTest, OnlyAResultOfZeroAccepts)
{
    std::string stored;
    NetworkMgr::_OnNameStored.Connect(_Screen, [&](const std::string& name) { stored = name; });
    // The accepted "0" has to come last, because stored keeps its value from one round to the
    // next.
    for (const char* result : {"null", "\"soon\"", "false", "1", "0"}) {
        SCOPED_TRACE(result);
        const std::string answer = std::string(R"({"ProductID":"gems","Result":)") + result + "}";
        const bool accepted = std::string_view(result) == "0";

        // This start value tells a callback that got an empty product from one that was not
        // called.
        std::string granted = "unanswered";
        NetworkMgr::Receipt("gems", "proof", [&](const std::string& product) { granted = product; });
        EXPECT_TRUE(_Waiting);
        Answer(answer);
        EXPECT_FALSE(_Waiting);
        EXPECT_EQ(granted, accepted ? "gems" : "");

        NetworkMgr::NameCheck("Mochi", false);
        Answer(answer);
        EXPECT_EQ(stored, accepted ? "Mochi" : "");
    }
}

TEST_F(NetworkQueriesTest, OnlyANewSeasonIsTakenOver)
{
    const std::string answer = R"({"tServer":"2025-01-15T12:00:00.000Z","Table":[{"BattleSeason":8,"BattleCount":3,
        "BattleTouch":0,"BattleArrow":0,"BattleSlide":0,"BattleDraw":0,"BattleTouchPrevRank":4,
        "BattleArrowPrevRank":0,"BattleSlidePrevRank":0,"BattleDrawPrevRank":0}]})";
    int day = -1;
    NetworkMgr::_OnBattleSeason.Connect(_Screen, [&](int weekday) { day = weekday; });
    Player::SetBattleSeason(8, false);
    Player::SetBattleTouch(50, false);

    NetworkMgr::SelectPlayer();
    Answer(answer);
    // 2025-01-15 is a Wednesday, day 3 counted from Sunday. The day is announced even when the
    // season is unchanged.
    EXPECT_EQ(day, 3);
    EXPECT_EQ(Player::GetBattleTouch(), 50);
    EXPECT_TRUE(QueuedPaths().empty());

    // With an older season stored, the answer replaces the scores, and the new season is written
    // back.
    Player::SetBattleSeason(7, false);
    NetworkMgr::SelectPlayer();
    Answer(answer);
    EXPECT_EQ(Player::GetBattleTouch(), 0);
    EXPECT_EQ(Player::GetBattleTouchPrevRank(), 4);
    EXPECT_EQ(Writes("T_Player").back().Int("BattleSeason"), 8);
}

TEST_F(NetworkQueriesTest, AnUnreadableMailDoesNotHideTheOthers)
{
    std::vector<MailRow> mailbox;
    NetworkMgr::_OnMail.Connect(_Screen, [&](const std::vector<MailRow>& rows) { mailbox = rows; });
    NetworkMgr::SelectMail();
    // "Pony" is no reward type, so that mail is dropped. The value is 2^53 + 1, which a double
    // would round, so it must be read as an integer.
    Answer(R"({"Table":[{"MailIDX":1,"MailRewardType":"Pony"},{"MailIDX":2,"MailInfo":"gift","MailTime":5.5,
        "MailRewardType":"Item","MailRewardKey":"2","MailRewardValue":9007199254740993}]})");
    ASSERT_EQ(mailbox.size(), 1u);
    EXPECT_EQ(mailbox[0]._RewardKey, 2);
    EXPECT_EQ(mailbox[0]._RewardValue, 9'007'199'254'740'993);
}

} // namespace
} // namespace wl
