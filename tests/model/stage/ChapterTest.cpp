/*
 * Checks the chapters and the star that belongs to each one. The fixture loads three equal
 * chapters and a guide task for making a star, then resets the player. Placing a star moves the
 * player to its chapter, and the star's level scales the chapter's prices and yields.
 */
#include "model/stage/Chapter.h"

#include "model/core/Guide.h"
#include "model/stage/OvercomeChapter.h"
#include "model/stage/Star.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class ChapterTest : public SmallGameTest {
protected:
    ChapterTest()
    {
        std::string rows;
        for (int key = 1; key <= 3; ++key)
            rows += std::to_string(key) + ",star,panel,name,info,Element,1,10,None,0,0,Element,3,30,Item,2,5,None,0,0,"
                                          "4,20,12,Item,2,1.5,60,7,5,Item,10,250\n";
        LoadTable<Chapter>(rows);
        LoadTable<OvercomeChapter>("0,5,100,1\n1,20,30,8");
        LoadTable<Guide>("Star_Make,task,5,Item,2,1,0");
        Player::Reset();
    }
};

TEST_F(ChapterTest, OnlyAStarPlacedInPlayRestartsTheStagesAndCountsForTheGuide)
{
    Player::SetStage(9, false);
    // Loading restores the chapter and its position without the effects of play: the stage stays
    // at 9, the guide does not advance and nothing is queued for saving.
    LoadHome("T_Chapter", {{{"PositionKey", 2}, {"PositionX", 1.5}, {"PositionY", -2}}});
    EXPECT_EQ(Chapter::GetChapter(), 2);
    EXPECT_EQ(Chapter::GetValue(2), Vec2(1.5f, -2));
    EXPECT_EQ(Player::GetStage(), 9);
    EXPECT_EQ(Player::GetGuideValue(), 0);
    EXPECT_TRUE(QueuedPaths().empty());

    Chapter::SetValue(3, {4, 0.25f}, true);
    EXPECT_EQ(Chapter::GetChapter(), 3);
    EXPECT_EQ(Player::GetStage(), 0);
    EXPECT_EQ(Player::GetGuideValue(), 1);
    EXPECT_EQ(Writes("T_Chapter").at(0).Double("PositionY"), 0.25);
}

TEST_F(ChapterTest, AStrayStarOpensNoChapter)
{
    Chapter::SetValue(2, {}, false);
    // From chapter 2 the keys 1, 2 and 4 are behind, repeated or too far ahead. A refused star
    // must leave the chapter as it was.
    for (int key : {1, 2, 4})
        EXPECT_THROW(Chapter::SetValue(key, {}, false), Error) << key;
    EXPECT_EQ(Chapter::GetChapter(), 2);
}

TEST_F(ChapterTest, PricesAndYieldsGrowWithTheStarsLevel)
{
    const std::vector<Resource> costs = Chapter::GetCost(1);
    // Empty cost slots are skipped, so index 1 is the third slot of the row.
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[1].GetDataValue(), 30);

    Star::AddEnchant(2, 4);
    // Prices and yields are multiplied by the level plus one: at level 4, 250 x 5 = 1250, 1.5 x 5
    // = 7.5 and 60 x 5 = 300. Star 1 is still at level 0 and pays the plain 250.
    EXPECT_EQ(Chapter::GetUpgradeCost(2).GetDataValue(), 1250);
    EXPECT_EQ(Chapter::GetAutoReward(2).GetDataValue(), 7.5);
    EXPECT_EQ(Chapter::GetAutoReward(2).GetMultiple(), 1);
    EXPECT_EQ(Chapter::GetAutoRewardMax(2), 300);
    EXPECT_EQ(Chapter::GetResidentValue(2), 60);
    EXPECT_EQ(Chapter::GetUpgradeCost(1).GetDataValue(), 250);
}

TEST_F(ChapterTest, AStarComesBackAsItWasSaved)
{
    Star::AddEnchant(3, 5);
    Star::AddOvercome(3, 1);
    Star::AddOvercomeCount(3, 16);
    Star::SetGuardian(3, 7);
    Star::SetTime(3, StartTime + 0.5);
    SignInAgain("T_Star");

    EXPECT_EQ(Star::GetTotalEnchant(), 5);
    // Row 1 gives 30 and each of the 16 counts adds 5, which makes 110.
    EXPECT_EQ(Star::GetOvercomePer(3), 30 + 16 * 5);
    EXPECT_EQ(Star::GetTime(3), StartTime + 0.5);
    // The check asks whether another star holds the guardian: 7 sits on star 3, so it is true for
    // star 2 and false for star 3 itself.
    EXPECT_TRUE(Star::CheckGuardian(2, 7));
    EXPECT_FALSE(Star::CheckGuardian(3, 7));
}

} // namespace
} // namespace wl
