/*
 * Checks the order of rows in a tab, the progress each row shows and what receive-all collects.
 * One test puts rows into the different states and reads them through GetKeys and GetProgress.
 * Claiming comes last because it changes those states.
 */
#include "model/meta/AchieveList.h"

#include "model/core/Accumulate.h"
#include "model/core/Achieve.h"
#include "model/core/Mission.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using AchieveListTest = CoreTest;
using State = AchieveProgress::State;

TEST_F(AchieveListTest, WhatCanBeClaimedComesFirstAndWhatIsClaimedLast)
{
    LoadTable<Achieve>("done,StageClear,i,5,1,Item,2,1\nfar,StageClear,i,99,3,Item,2,1\ndue,StageClear,i,5,3,Item,2,1");
    LoadTable<Mission>(R"(twice,PlayTime,,i,5,Item,2,1,Day
                          once,PlayTime,,i,5,Item,2,1,Day
                          open,PlayTime,,i,5,Item,2,1,Day
                          reached,PlayTime,,i,5,Item,2,1,Day
                          again,PlayTime,,i,10,Item,2,3,Repeat)");
    Player::Reset();
    Accumulate::AddData(Stat::StageClear, 12);
    Achieve::SetData("done", 1);
    // With one of three rewards claimed, due now aims at 5 * 2 = 10, which the 12 clears reach.
    // done has taken its single reward and sinks to the end.
    Achieve::SetData("due", 1);
    Mission::SetData("twice", 2, 5);
    Mission::SetData("once", 1, 5);
    Mission::SetData("open", 0, 4.9);
    Mission::SetData("reached", 0, 7);
    Mission::SetData("again", 0, 25);
    EXPECT_EQ(AchieveList::GetKeys(AchieveTab::Achieve), (Texts{"due", "far", "done"}));
    EXPECT_EQ(AchieveList::GetKeys(AchieveTab::Daily), (Texts{"reached", "open", "twice", "once"}));

    const auto shown = [](AchieveTab tab, const char* key) {
        const AchieveProgress progress = AchieveList::GetProgress(tab, key);
        return std::tuple(progress._Value, progress._Max, progress._Reward.GetDataValue(), progress._State);
    };
    EXPECT_EQ(shown(AchieveTab::Achieve, "due"), std::tuple(12, 10, 1, State::Claimable));
    EXPECT_EQ(shown(AchieveTab::Achieve, "done"), std::tuple(12, 5, 1, State::Complete));
    // Daily values are cut to whole numbers and stop at the goal: 4.9 shows as 4, and 7 as 5.
    EXPECT_EQ(shown(AchieveTab::Daily, "open"), std::tuple(4, 5, 1, State::InProgress));
    EXPECT_EQ(shown(AchieveTab::Daily, "reached"), std::tuple(5, 5, 1, State::Claimable));
    EXPECT_EQ(shown(AchieveTab::Daily, "once"), std::tuple(5, 5, 1, State::ClaimableByVideo));
    EXPECT_EQ(shown(AchieveTab::Daily, "twice"), std::tuple(5, 5, 1, State::Complete));
    // A repeat mission pays for each full goal at once: 25 holds two tens, so the reward is 2 * 3
    // = 6. Its value is not cut to the goal.
    EXPECT_EQ(shown(AchieveTab::Repeat, "again"), std::tuple(25, 10, 6, State::Claimable));

    EXPECT_TRUE(AchieveList::CanClaimAll(AchieveTab::Daily));
    AchieveList::ClaimAll(AchieveTab::Daily, AchieveList::GetKeys(AchieveTab::Daily));
    EXPECT_TRUE(AchieveList::GetRewardable(AchieveTab::Daily)) << "the video claims";
    EXPECT_FALSE(AchieveList::CanClaimAll(AchieveTab::Daily)) << "which receive-all leaves to their rows";
}

} // namespace
} // namespace wl
