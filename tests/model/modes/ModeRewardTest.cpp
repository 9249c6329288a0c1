/*
 * Checks the states of score thresholds and the choice of a reward for a rank. The threshold tests
 * set rows to Reached or Received with SetValue and then look at what can be claimed, kept or
 * written. The rank test loads its own reward table and messages.
 */
#include "model/modes/BattleReward.h"
#include "model/modes/ExploreReward.h"
#include "model/stage/ChapterKey.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class ModeRewardTest : public SmallGameTest {
protected:
    ModeRewardTest()
    {
        LoadTable<ExploreReward>("200005,100,Item,2,1\n200005,500,Item,2,2\n200007,3,Item,2,3\n200007,6,Item,2,4");
        ExploreReward::Reset();
    }
};

TEST_F(ModeRewardTest, AClaimedThresholdIsNeverClaimableAgain)
{
    ExploreReward::SetValue(ChapterKey::BattleArrow, 0, ExploreReward::Reached, true);
    // A reached battle row does not count as claimable here, while a reached sanctuary row does.
    EXPECT_FALSE(ExploreReward::GetRewardableExplore());
    ExploreReward::SetValue(ChapterKey::Sanctuary, 1, ExploreReward::Reached, true);
    SignInAgain("T_ExploreReward");
    EXPECT_TRUE(ExploreReward::GetRewardableExplore());

    ExploreReward::SetValue(ChapterKey::Sanctuary, 1, ExploreReward::Received, false);
    // A received row does not go back to Reached, and the ignored call queues no request.
    ExploreReward::SetValue(ChapterKey::Sanctuary, 1, ExploreReward::Reached, true);
    EXPECT_FALSE(ExploreReward::GetRewardableExplore());
    EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(ModeRewardTest, ANewSeasonClearsEveryBattleRowAndNoOther)
{
    ExploreReward::SetValue(ChapterKey::Sanctuary, 0, ExploreReward::Received, false);
    ExploreReward::SetValue(ChapterKey::BattleArrow, 0, ExploreReward::Received, false);
    ExploreReward::ResetValue();

    EXPECT_EQ(ExploreReward::GetValue(ChapterKey::Sanctuary, 0), ExploreReward::Received);
    EXPECT_EQ(ExploreReward::GetValue(ChapterKey::BattleArrow, 0), ExploreReward::NotReached);
    // Both battle rows are written, including the one that was never received.
    EXPECT_EQ(Writes("T_ExploreReward").size(), 2u);
}

TEST_F(ModeRewardTest, TheFirstRowThatMatchesARankPaysIt)
{
    // The second column picks the match: 0 takes exactly the rank in the third, 1 a rank up to it,
    // 2 any rank. Rank 7 stops at row 3 and never gets to its exact row 4. Rank 0 finds nothing,
    // even with row 5 there.
    LoadTable<BattleReward>("1,0,1,Item,1,900\n2,0,2,Item,1,700\n3,1,10,Item,1,300\n4,0,7,Item,1,1\n5,2,0,Item,1,50");
    LoadTexts("RewardRankingmsg01,exactly {0}\nRewardRankingmsg02,{1} of {0}\nRewardRankingmsg03,any {1}");
    const struct {
        int rank;
        double amount;
        const char* message;
    } cases[] = {{2, 700, "exactly 2"}, {7, 300, "7 of 10"}, {10, 300, "10 of 10"}, {11, 50, "any 11"}};
    for (const auto& [rank, amount, message] : cases) {
        const BattleReward::Payment payment = BattleReward::FindPayment(rank).value();
        EXPECT_EQ(payment._Reward.GetDataValue(), amount) << rank;
        EXPECT_EQ(payment._Message, message);
    }
    EXPECT_FALSE(BattleReward::FindPayment(0));
}

} // namespace
} // namespace wl
