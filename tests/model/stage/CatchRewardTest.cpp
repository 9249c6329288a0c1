/*
 * Checks what a catch pays and what it counts for, for a landed fish, a swimmer and a boss. The
 * fixture sets up one fish, two equal stages and bonuses in percent, and starts the player in
 * chapter 1. Each payout returns the list of its rewards and also books them on the player, so
 * tests compare both the list and the balances.
 */
#include "model/stage/CatchReward.h"

#include "model/core/Accumulate.h"
#include "model/core/Element.h"
#include "model/core/Item.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/EXP.h"
#include "model/growth/UpgradeWIS.h"
#include "model/stage/Fish.h"
#include "model/stage/Stage.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

using Amounts = std::vector<double>;

/// A catch pays 3 experience and 10 gold, and always drops 5 magic cubes and 7 of the zodiac material.
class CatchRewardTest : public SmallGameTest {
protected:
    CatchRewardTest()
    {
        // The same row is loaded twice, so there is a second stage to move on to and a last one to
        // stay on.
        const std::string stage = "1,n,,,,,,,,,,carp,0,1,1,,10,0,3,0,1,0,0,1000,Item,9,5,1,1000,Item,8,7,2,2,1\n";
        LoadTable<Stage>(stage + stage);
        LoadTable<Fish>("carp,carp_art,100,0,0,0,0,0,0,0,3,Item,3,4,10,0,0,1");
        LoadTable<Collect>("carp_art,name,desc,Item,1,5");
        LoadTable<UpgradeWIS>("0,0,0,Item,4,1");
        LoadTable<EXP>("100\n200");
        SetBaseStats({{Stat::exp_inc, 150},
                      {Stat::expEX_inc, 100},
                      {Stat::gold_inc, 200},
                      {Stat::goldEx_inc, 125},
                      {Stat::mat_enchan_inc, 200}});
        Player::Reset();
        Player::SetChapterNow(1, false);
        ColleagueType::SetValue(ColleagueType::Fire, {._LV = 1});
    }

    // Drops the kinds and keeps the order: experience, gold, the fish's own item, cubes, zodiac
    // material, then the gold from reeling.
    static Amounts AmountsOf(const std::vector<Resource>& rewards)
    {
        Amounts amounts;
        for (const Resource& reward : rewards)
            amounts.push_back(reward.GetDataValue());
        return amounts;
    }
};

TEST_F(CatchRewardTest, ADoubleCatchDoublesThePayButCountsOnce)
{
    // Experience is 3 x 1.5 x 2 = 9 and gold 10 x 2 x 1.25 x 2 = 50. The fish's own item stays at
    // 4. Zodiac material also takes mat_enchan_inc: 7 x 2 x 2 = 28. The reeling gold 6.9 is cut to
    // 6 before it doubles to 12.
    EXPECT_EQ(AmountsOf(CatchReward::PayLanded("carp", 2, 6.9)), (Amounts{9, 50, 4, 10, 28, 12}));
    EXPECT_EQ(Item::GetValue(Item::Gold), 62);
    EXPECT_EQ(Item::GetValue(Item::StarHeart), 4);
    EXPECT_EQ(Item::GetValue(Item::ZodiacMaterial), 28);
    // From here on the catch counts as one, although two fish were paid.
    EXPECT_EQ(Player::GetLeast(), 1);
    EXPECT_EQ(Player::GetGuideValue(), 1);
    EXPECT_EQ(ColleagueType::GetPotential(ColleagueType::Fire), 1);
    EXPECT_EQ(Collect::GetValue("carp_art"), BookState::Collected);
}

TEST_F(CatchRewardTest, ASwimmerDoesNotCountTowardTheBoss)
{
    EXPECT_EQ(AmountsOf(CatchReward::PaySwimmer("carp")), (Amounts{4.5, 25, 4, 5, 14}));
    // The list shows 4.5 experience, but the balance takes whole points.
    EXPECT_EQ(Item::GetValue(Item::Exp), 4);
    EXPECT_EQ(Player::GetLeast(), 0);
    EXPECT_EQ(Player::GetGuideValue(), 1);
}

TEST_F(CatchRewardTest, AnElementTakesTheBonusesOfItsFishAndOfADoubleCatch)
{
    LoadTable<Element>("3,t,n,d,lack,999,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0");
    LoadTable<Fish>("carp,carp_art,100,0,0,0,0,0,0,0,3,Element,3,4,10,0,0,1");
    SetBaseStats({{Stat::mat_inc, 150}, {Stat::mat_wind_inc, 200}, {Stat::mat_fire_inc, 700}});
    Element::Reset();

    CatchReward::PayLanded("carp", 2, 0);
    // 4 x 1.5 x 2 for the wind bonus x 2 for the double catch = 24. The fire bonus of 700 must not
    // enter.
    EXPECT_EQ(Element::GetValue(3), 24);
}

TEST_F(CatchRewardTest, ARodDropsByTheStagesChanceOnTheLineAndByTheBonusAloneForASwimmer)
{
    LoadTable<FishingRod>("n,d,t,40,1,20,1,3,0,1,Item,9,2,2,10,1,5,1,5,5,20,0.5,2");
    // Loads the stage and the bonus anew and clears the rods, so that each call counts the rods of
    // its own ten catches.
    const auto rodsAfterCatches = [](int stageChance, int bonus, bool hooked) {
        LoadTable<Stage>(
            fmt::format("1,n,,,,,,,,,,carp,0,1,1,,10,0,3,0,0,{},0,0,Item,9,5,1,0,Item,8,7,2,2,1", stageChance));
        SetBaseStats({{Stat::mat_wp_inc, bonus}});
        FishingRod::Reset();
        for (int i = 0; i < 10; ++i)
            hooked ? CatchReward::PayLanded("carp", 2, 0) : CatchReward::PaySwimmer("carp");
        return Resource(DataType::FishingRod, 0).GetCnt();
    };
    // On the line the bonus multiplies the stage's chance: 5000 at 200 percent is 10000, a sure
    // drop, and ten double catches give 20 rods. A chance of 0 stays 0 whatever the bonus. A
    // swimmer ignores the stage's chance and goes by the bonus alone.
    EXPECT_EQ(rodsAfterCatches(5000, 200, true), 20);
    EXPECT_EQ(rodsAfterCatches(0, 10000, true), 0);
    EXPECT_EQ(rodsAfterCatches(0, 10000, false), 10);
    EXPECT_EQ(rodsAfterCatches(10000, 0, false), 0);
}

TEST_F(CatchRewardTest, ABossDropsNothingAndOpensTheNextStageUntilTheLast)
{
    // The last entry is the 3 reeling gold, which makes 25 + 3 = 28; cubes and zodiac material are
    // missing.
    EXPECT_EQ(AmountsOf(CatchReward::PayBoss("carp", 3)), (Amounts{4.5, 25, 4, 3}));
    EXPECT_EQ(Item::GetValue(Item::Gold), 28);

    CatchReward::ClearStage();
    EXPECT_EQ(Player::GetNextStage(), 1);
    Player::SetStageNow(1, false);
    // This clears the last stage: the clear is counted, but the next stage stays at 1.
    CatchReward::ClearStage();
    EXPECT_EQ(Player::GetStage(), 2);
    EXPECT_EQ(Player::GetNextStage(), 1);
    EXPECT_EQ(Accumulate::GetData(Stat::StageClear), 2);
}

} // namespace
} // namespace wl
