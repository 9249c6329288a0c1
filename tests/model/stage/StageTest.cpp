/*
 * Checks how stage, fish, boss and dialogue rows are read and how their numbers grow or add up
 * over idle time. The fixture loads two chapters and two fish and stands on the first stage of
 * chapter 1. Many getters answer for the current chapter and stage, so `Play` has to move the
 * player before a test asks about another stage.
 */
#include "model/stage/Stage.h"

#include "model/stage/Boss.h"
#include "model/stage/Dialogue.h"
#include "model/stage/Fish.h"
#include "tests/model/SmallGame.h"

#include <set>

namespace wl {
namespace {

class StageTest : public SmallGameTest {
protected:
    StageTest()
    {
        // The rows of chapter 1 are split by another chapter on purpose: stages are numbered
        // within their chapter, not by their place in the table.
        LoadTable<Stage>(R"(
            1,first,,,,,,,,,,carp,0,1.5,1.5,,10,2.5,3,1.5,1,50,0.01,100,Item,9,5,1,250,Element,1,7,2,5,1
            200000,mine,,,,,,,,,,carp,9,1,1,,99,0,0,0,0,0,0,0,None,0,0,0,0,Item,2,500,0,0,1
            1,second,,,,,,,,reed|rock,boat,carp|eel,4,1,2,eel|carp,20,5,6,3,1,50,0.02,1000,Item,9,5,2000000000,0,None,0,0,0,8,2)");
        LoadTable<Fish>(R"(
            carp,carp_art,100,10,5,50,25,1,0.5,2,3,Element,1,2,10,0,-4.5,1
            eel,eel_art,1,1,1,1,0,0,0,0,2,Item,9,1,2000000000,0,0,4)");
        Play(1, 0);
    }

    static void Play(int chapter, int stage)
    {
        Player::SetChapterNow(chapter, false);
        Player::SetStageNow(stage, false);
    }
};

TEST_F(StageTest, RowsJoinTheirChapterWhereverTheyStand)
{
    EXPECT_EQ(Stage::GetCnt(), 2);
    EXPECT_EQ(Stage::GetCnt(1), 1);
    EXPECT_EQ(Stage::GetBossKey(1, 1), "2");
    EXPECT_EQ(Stage::GetReward0Value(200000, 0), 500);
    // Chapter 1 has only stages 0 and 1, so an index past the end throws.
    EXPECT_THROW(Stage::GetSeedGold(2), Error);

    EXPECT_TRUE(Stage::GetFO().empty());
    EXPECT_EQ(Stage::GetBG(0), nullptr);
    EXPECT_EQ(Stage::GetSwimFishCnt(), 1);
    // Both size columns hold 1.5, which makes the result exact.
    EXPECT_EQ(Stage::GetFishSize(), 1.5f);

    Play(1, 1);
    EXPECT_EQ(Stage::GetFO(), (std::vector<std::string>{"reed", "rock"}));
    EXPECT_EQ(Stage::GetSwimFishKey(1), "carp");
    EXPECT_EQ(Stage::GetFishingLeast(), 8);
    std::set<std::string> bites;
    // Fifty casts make it very unlikely that one of two evenly drawn fish is missed.
    for (int cast = 0; cast < 50; ++cast)
        bites.insert(Stage::GetFishKey());
    EXPECT_EQ(bites, (std::set<std::string>{"carp", "eel"}));
}

TEST_F(StageTest, IdleAmountsAreTruncatedAndDoNotOverflow)
{
    EXPECT_EQ(Stage::GetAutoGold(0, 3), 7.5);
    // Reward 0 is the later drop of the row: 90 minutes x 0.25 x 2 rolls = 45, and one minute's
    // 0.5 is cut to 0. Reward 1 is the earlier one: 25 x 0.1 = 2.5, cut to 2. The amounts won by a
    // catch, 7 and 5, do not enter.
    EXPECT_EQ(Stage::GetAutoReward0(0, 90).GetDataValue(), 45);
    EXPECT_EQ(Stage::GetAutoReward0(0, 1).GetDataValue(), 0);
    EXPECT_EQ(Stage::GetAutoReward1(0, 25).GetDataValue(), 2);
    EXPECT_EQ(Stage::GetAutoReward1(1, 4).GetDataValue(), 8e9);

    // The third argument shares the yield among the fish: 7 x 10 / 3 is cut to 23. Zero fish give
    // 0 instead of a division by zero.
    EXPECT_EQ(Fish::GetAutoReward("carp", 7, 3).GetDataValue(), 23);
    EXPECT_EQ(Fish::GetAutoReward("carp", 7, 0).GetDataValue(), 0);
    EXPECT_EQ(Fish::GetAutoReward("eel", 10, 4).GetDataValue(), 5e9);
}

TEST_F(StageTest, FishAndBossesGrowWithTheStageAndKeepATenthOfTheirHealth)
{
    LoadTable<Boss>("2,carp,name,Slide,30,0,3|8,40,2.5,2,5,0,1.5,200");
    EXPECT_EQ(Fish::GetStat("carp", Stat::hp), 100);

    Play(1, 1);
    // The second stage has growth 4, the first 0. Attack becomes 40 + 2.5 x 4 = 50, and the carp's
    // health 100 + 25 x 4 = 200 before the 25 % cut below.
    EXPECT_EQ(Boss::GetAtk("2"), 50);
    EXPECT_EQ(Boss::GetDiffilculty("2", Boss::SlideDirections), 8);
    EXPECT_EQ(Boss::GetMoveSpd("2"), 1.5f);
    SetBaseStat(Stat::enemy_hp_dec, 25);
    EXPECT_EQ(Fish::GetStat("carp", Stat::hp), 150);
    EXPECT_EQ(Fish::GetStat("carp", Stat::eva), 7);
    // A cut of 95 % would leave 10 of 200, so the floor of a tenth holds it at 20.
    SetBaseStat(Stat::enemy_hp_dec, 95);
    EXPECT_EQ(Fish::GetStat("carp", Stat::hp), 20);
}

TEST_F(StageTest, OnlyTheBeatingElementScalesAnAttack)
{
    EXPECT_EQ(Fish::GetAttribute("carp", Attribute::Fire), Stat::dmg_fire_inc);
    EXPECT_EQ(Fish::GetAttribute("eel", Attribute::Land), Stat::dmg_land_inc);
    EXPECT_EQ(Fish::GetAttribute("eel", Attribute::Fire), Stat::None);
    EXPECT_EQ(Fish::GetAttribute("carp", Attribute::Wind), Stat::None);
}

TEST_F(StageTest, SmallFishSwimInSchoolsAndOddSizesNotAtAll)
{
    // A hundred spawns are enough to see each school size from 5 to 7 turn up.
    std::set<int> schools;
    for (int spawn = 0; spawn < 100; ++spawn)
        schools.insert(Fish::GetRegen("carp"));
    EXPECT_EQ(schools, (std::set{5, 6, 7}));
    EXPECT_EQ(Fish::GetLimit("carp"), 15);
    EXPECT_EQ(Fish::GetRegen("eel"), 0);
    EXPECT_EQ(Fish::GetLimit("eel"), 0);
}

TEST_F(StageTest, ADialogueStepPairsEachCharacterWithItsBubble)
{
    LoadTable<Dialogue>(R"(
        7,1,0,,opening,,,,,,,,,,,,,
        7,0,2,,reply,,,,tom,happy,,,,,sue,cross,flash,rain)");
    EXPECT_EQ(Dialogue::GetCnt(7), 2);
    EXPECT_EQ(Dialogue::GetDirection(7, 1), Dialogue::Direction::SideB);
    EXPECT_EQ(Dialogue::GetEmot(7, 1, 1), "happy");
    // Characters and bubbles stand in pairs, counted from 0 with empty pairs included, so sue's is
    // number 4.
    EXPECT_EQ(Dialogue::GetEmot(7, 1, 4), "cross");
    EXPECT_EQ(Dialogue::GetParticle(7, 1, Dialogue::LastingEffect), "rain");
    EXPECT_EQ(Dialogue::GetBGChar(7, 1, 0), nullptr);
}

} // namespace
} // namespace wl
