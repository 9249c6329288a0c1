/*
 * Checks a battle from its difficulty to its payouts: mission length, speed, score rewards, the
 * charge for a run and rank rewards. Enter chooses between a daily and a ticket run, and Settle
 * ends it with a score, so the two are called as a pair.
 */
#include "model/modes/FishingBattle.h"

#include "model/core/Config.h"
#include "model/core/Cost.h"
#include "model/core/Item.h"
#include "model/core/Mission.h"
#include "model/modes/BattleGame.h"
#include "model/modes/BattleReward.h"
#include "model/modes/ExploreReward.h"
#include "model/stage/ChapterKey.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

const BattleGame& Slide = *BattleGame::OfType(BossType::Slide);

class FishingBattleTest : public SmallGameTest {
protected:
    FishingBattleTest()
    {
        std::string config = "Overcome_Correction,5,0\nMax_CatSkill,1,10\n", items;
        for (const char* mode : {"StardustLake", "MagicPlanet", "TreasureHunt", "ElementCollect", "Sanctuary",
                                 "FishingBattle", "GoldMine"})
            config += fmt::format("Unlock_{},1,0\n", mode);
        for (int key = 0; key <= Item::BattleTicket; ++key)
            items += fmt::format("{},icon,name,desc,cost,short,9999,None\n", key);
        LoadTable<Config>(config);
        LoadTable<Item>(items);
        LoadTable<Cost>("5,Item,28,1");
        LoadTable<Mission>("explore,Explorer_Play,,task,99,Item,2,1,Day");
        LoadTable<ExploreReward>("200008,5,Item,2,1\n200008,10,Item,2,20\n200008,20,Item,2,300\n200008,2,Item,2,4000");
        LoadTable<BattleReward>("1,0,1,Item,2,500\n2,1,10,Item,2,60");
        Player::Reset();
    }
};

TEST_F(FishingBattleTest, MissionsAndSpeedGrowUpToTheirLimits)
{
    EXPECT_EQ(FishingBattle::GetMissionLength(2, 5), 7);
    // 2 + 7 would be 9, but the length stops at 8. Speed is compared with 5 before its step of
    // 0.1, so 4.95 still moves past it.
    EXPECT_EQ(FishingBattle::GetMissionLength(2, 7), 8);
    EXPECT_FLOAT_EQ(FishingBattle::GetNextSpeed(Slide, 4.95f), 5.05f);
    EXPECT_FLOAT_EQ(FishingBattle::GetNextSpeed(Slide, 5), 5);
}

TEST_F(FishingBattleTest, EveryRunClimbsTheLadderButOnlyTheBestIsKept)
{
    // Both scores reach 5 and 10, so each run pays 1 + 20. The row for 2 stands after the one for
    // 20 and is not paid: the ladder ends at the first threshold out of reach.
    for (const int score : {12, 10}) {
        EXPECT_EQ(FishingBattle::Record(Slide, score), 12);
        EXPECT_EQ(FishingBattle::GrantScoreRewards(ChapterKey::BattleSlide, score).size(), 2u);
    }
    EXPECT_EQ(Item::GetValue(Item::Gold), 42);
    EXPECT_EQ(Player::GetBattleSlide(), 12);
}

TEST_F(FishingBattleTest, OnlyARunThatScoresIsPaidAndOnlyATicketCountsForMissions)
{
    struct Run {
        bool _isDaily;
        int _Score, _FreeLeft, _TicketsLeft, _Reported;
    };
    Player::SetBattleCount(3, false);
    Item::SetValue(Item::BattleTicket, 5);
    // The expected counts carry over from run to run. A score of 0 uses up neither a free run nor
    // a ticket.
    for (const Run& run : {Run{true, 0, 3, 5, 0}, {false, 0, 3, 5, 0}, {true, 1, 2, 5, 0}, {false, 9, 2, 4, 1}}) {
        FishingBattle::Enter(run._isDaily);
        FishingBattle::Settle(run._Score);
        EXPECT_EQ(Player::GetBattleCount(), run._FreeLeft);
        EXPECT_EQ(Item::GetValue(Item::BattleTicket), run._TicketsLeft);
        EXPECT_EQ(Mission::GetValue("explore"), run._Reported);
    }
}

TEST_F(FishingBattleTest, EachRankIsPaidOnceAndOneWithoutARowIsForgotten)
{
    Player::SetBattleTouchPrevRank(7, false);
    Player::SetBattleArrowPrevRank(11, false);
    Player::SetBattleDrawPrevRank(1, false);
    // Rank 1 takes the 500 of the exact row and rank 7 the 60 of the row up to 10. Rank 11 has no
    // row and is cleared all the same.
    EXPECT_EQ(FishingBattle::PayRanks().size(), 2u);
    EXPECT_TRUE(FishingBattle::PayRanks().empty());
    EXPECT_EQ(Item::GetValue(Item::Gold), 560);
    EXPECT_EQ(Player::GetBattleArrowPrevRank(), 0);
}

} // namespace
} // namespace wl
