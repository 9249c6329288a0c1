/*
 * Checks that leaving an account writes zero scores ahead of the leave request, and what follows
 * when that request is accepted or refused. The fixture sets the scores, clears earlier writes and
 * starts the leave. Each test then answers the zero writes until the leave is at the front.
 */
#include "model/meta/Account.h"

#include "model/core/Accumulate.h"
#include "model/online/NetworkMgr.h"
#include "model/online/RequestQueue.h"
#include "tests/model/SmallGame.h"

namespace wl {

namespace {

class AccountTest : public SmallGameTest {
protected:
    AccountTest()
    {
        Accumulate::SetData(Stat::StageClear, 72, false);
        Player::SetBattleSlide(31, false);
        ClearWrites();
        Account::Leave();
    }

    static void AnswerTheZeroes()
    {
        ASSERT_EQ(QueuedPaths().size(), 6u);
        EXPECT_EQ(Writes("T_Accumulate").at(0).Int("AccumulateValue"), 0);
        EXPECT_EQ(Writes("T_Player").at(1).Int("BattleSlide"), 0);
        while (QueuedPaths().front() != "legacy/Out")
            Answer();
    }
};

TEST_F(AccountTest, AnAcceptedLeaveDropsWhatWasQueuedBehindIt)
{
    AnswerTheZeroes();
    Player::SetProfile(1, true);
    Answer();
    EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(AccountTest, ARefusedLeaveWritesTheScoresBack)
{
    AnswerTheZeroes();
    // Copied by value, so the request does not depend on the queue while its handler adds writes.
    const Request leave = RequestQueue::GetAll().front();
    leave._OnRefused();
    EXPECT_EQ(Accumulate::GetData(Stat::StageClear), 72);
    EXPECT_EQ(Writes("T_Accumulate").at(0).Int("AccumulateValue"), 72);
    EXPECT_EQ(Writes("T_Player").at(1).Int("BattleSlide"), 31);
}

} // namespace

} // namespace wl
