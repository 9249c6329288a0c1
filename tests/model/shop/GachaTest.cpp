/*
 * Checks how gacha levels, level bonuses and weighted draws follow from small tables written as
 * text. The fixture loads a rod gacha and the Zodiac gacha and resets the player, so a test starts
 * at level 1 with an empty bar. Tests then add pulls or load a saved row, and read the outcome
 * from the getters and the queued writes.
 */
#include "model/shop/Gacha.h"
#include "model/equipment/Zodiac.h"
#include "model/shop/GachaType.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

constexpr int RodGacha = GachaKey::FishingRod;

class GachaTest : public GoodsTest {
protected:
    GachaTest()
    {
        LoadTable<Gacha>(R"(0,0,RodGacha,rod,bg,Item,1,10,1,Item,1,90,10,Item,1,250,30,AD,0,1,11
                            200,0,Zodiac,zodiac,bg,Item,1,20,1,None,0,0,0,Item,1,500,30,AD,12,1,5)");
        // A gacha's rows are its levels from 0 up, and the second column is the bar to fill: 0,
        // 10, 10 and 50 for the rods. Their level 1 also carries the weights 0, 6 and 4 used by
        // the roll test.
        LoadTable<GachaType>(R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,None,0,0
                                200,0,0,0,0,0,0,0,0,0,0,0,0,0,None,0,0
                                0,10,0,50,6,51,4,52,0,53,0,54,0,55,Item,1,100
                                200,10,1,0,0,0,0,0,0,0,0,0,0,0,Item,1,5
                                0,10,1,0,0,0,0,0,0,0,0,0,0,0,Item,1,200
                                0,50,1,0,0,0,0,0,0,0,0,0,0,0,Item,1,300)");
        Player::Reset();
    }
};

TEST_F(GachaTest, AnEmptyPriceOptionLeavesNoGap)
{
    EXPECT_EQ(Gacha::GetResource(RodGacha, GachaOption::Ten).GetDataValue(), 90);
    EXPECT_EQ(Gacha::GetGachaCnt(RodGacha, GachaOption::Video), 11);
    // The second option of this gacha is None and is dropped, so index 1 is the 500 for 30 pulls.
    EXPECT_EQ(Gacha::GetGachaCnt(GachaKey::Zodiac, 1), 30);
}

TEST_F(GachaTest, APullGainsAtMostOneLevelAndTheLastBarStaysFull)
{
    // The first bars hold 10 each: 9 + 30 - 10 leaves 29 at level 2, although that would fill the
    // next bar too. One more pull gives 30 - 10 = 20 at level 3, where experience stops at 50.
    const struct {
        int _Pulls, _Level, _EXP;
        bool _Max;
    } pulls[] = {{9, 1, 9, false},   {30, 2, 29, false}, {1, 3, 20, false},
                 {29, 3, 49, false}, {30, 3, 50, true},  {1, 3, 50, true}};
    for (const auto& [count, level, exp, max] : pulls) {
        Gacha::Add_EXP(RodGacha, count);
        const WireRow row = Writes("T_Gacha").at(0);
        EXPECT_EQ(row.Int("GachaLevel"), level);
        EXPECT_EQ(row.Int("GachaEXP"), exp);
        EXPECT_EQ(Gacha::GetLVMax(RodGacha), max);
    }
}

TEST_F(GachaTest, EachCompletedLevelEarnsOneBonus)
{
    EXPECT_FALSE(Gacha::GetRewardable(RodGacha));
    // Level 3 means two completed levels, of which one is already claimed. The last level counts
    // as completed once its bar is full, here at 5 + 45.
    LoadHome("T_Gacha", {{{"GachaKey", RodGacha}, {"GachaLevel", 3}, {"GachaEXP", 5}, {"GachaReward", 1}}});
    EXPECT_TRUE(Gacha::GetRewardable(RodGacha));
    Gacha::AddReward(RodGacha);
    EXPECT_FALSE(Gacha::GetRewardable(RodGacha));
    Gacha::Add_EXP(RodGacha, 45);
    EXPECT_TRUE(Gacha::GetRewardable(RodGacha));
    Gacha::AddReward(RodGacha);
    EXPECT_FALSE(Gacha::GetRewardable(RodGacha));

    Gacha::SetValue(RodGacha, 8, 0, 0);
    EXPECT_EQ(Gacha::GetLevel(RodGacha), 3);
    Gacha::Reset();
    EXPECT_FALSE(Gacha::GetRewardable());
}

TEST_F(GachaTest, TheZodiacGachaPaysForEveryFullBarAndKeepsItsLevel)
{
    // 25 holds two full bars of 10 and a rest of 5, so a second bonus is still due after the first
    // 10 are taken.
    Gacha::Add_EXP(GachaKey::Zodiac, 25);
    Gacha::Set_EXP(GachaKey::Zodiac, 10);
    EXPECT_TRUE(Gacha::GetRewardable(GachaKey::Zodiac));
    Gacha::Set_EXP(GachaKey::Zodiac, 10);
    EXPECT_FALSE(Gacha::GetRewardable(GachaKey::Zodiac));
    EXPECT_EQ(Gacha::GetEXP(GachaKey::Zodiac), 5);
    EXPECT_EQ(Gacha::GetLevel(GachaKey::Zodiac), 1);
}

TEST_F(GachaTest, ARollEqualToARunningSumBelongsToTheNextEntry)
{
    // The weights of group 1 add up to 0, 6, 6 and 10, so a roll of 6 passes over item 12 to item
    // 13. The row of group 2 in between must not enter the sum.
    LoadTable<Probability>("1,Item,10,1,0\n1,Item,11,1,6\n2,Item,2,1,99\n1,Item,12,1,0\n1,Item,13,1,4");
    for (int roll = 0; roll < 10; ++roll) {
        SeedFor(roll, 10);
        EXPECT_EQ(GachaType::Get_GachaType(RodGacha, 1), roll < 6 ? 51 : 52);
        SeedFor(roll, 10);
        EXPECT_EQ(Probability::GetData(1).GetDataKey(), roll < 6 ? 11 : 13);
    }
    // The weights of level 0 are all zero, so there is nothing to draw.
    EXPECT_THROW(GachaType::Get_GachaType(RodGacha, 0), Error);
}

TEST_F(GachaTest, ABoxIsDrawnOnceForEachUnitBegunAndGrantsNothing)
{
    LoadTable<Probability>("1,Item,2,50,1");
    LoadTable<RandomBox>("4,chest,Chest,,1");
    for (const auto& [count, draws] : {std::pair(3.0, 3u), {2.5, 3u}, {0.0, 0u}, {-1.0, 0u}})
        EXPECT_EQ(RandomBox::GetData(4, count).size(), draws) << count;
    EXPECT_EQ(Item::GetValue(Item::Gold), 0);
}

TEST_F(GachaTest, OnlyDrawsAboveTheThresholdsAreRare)
{
    LoadTable<Zodiac>(R"(1,Common,,a,0,atk,1,hp,2,acc,3,pen,4,eva,5,0
                         2,Rare,,a,0,atk,1,hp,2,acc,3,pen,4,eva,5,2)");
    // The pairs sit on both sides of each threshold: 10 for rods, 40 for artifacts, 2 for the
    // Zodiac row marked Rare.
    const std::pair<Resource, bool> cases[] = {
        {{DataType::FishingRod, 10, 1}, false}, {{DataType::FishingRod, 11, 1}, true},
        {{DataType::Artifact, 40, 1}, false},   {{DataType::Artifact, 41, 1}, true},
        {{DataType::Zodiac, 2, 2}, false},      {{DataType::Zodiac, 2, 3}, true},
        {{DataType::Zodiac, 1, 3}, false},      {{DataType::Guardian, 99, 1}, false},
    };
    for (const auto& [drawn, rare] : cases)
        EXPECT_EQ(RandomBox::IsRare(drawn), rare) << Describe({drawn});
}

} // namespace
} // namespace wl
