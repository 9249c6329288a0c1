/*
 * Checks the life of a star from its placing through its levels to the gold it yields. The fixture
 * builds a small world of two chapters with low prices, so that balances can be followed by hand.
 * Growth, production and placing all draw on the same items and chapter rows. The tests therefore
 * check what was spent or left alone as well as what was gained.
 */
#include "model/core/Config.h"
#include "model/core/Element.h"
#include "model/core/Item.h"
#include "model/equipment/Guardian.h"
#include "model/stage/Chapter.h"
#include "model/stage/NextStar.h"
#include "model/stage/OvercomeChapter.h"
#include "model/stage/Stage.h"
#include "model/stage/Star.h"
#include "model/stage/StarGrowth.h"
#include "model/stage/StarProduction.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

// These keys match the element prices written into the chapter rows below.
constexpr int Fire = 3, Water = 4;

/// Two chapters of two stages. A star takes 10 fire, 30 water and 4 hearts, goes up to level 4 at 5 hearts times the
/// next level, and yields 2 gold a minute for 300 minutes with guardian 1 at level 10.
class StarRulesTest : public SmallGameTest {
protected:
    StarRulesTest()
    {
        std::string chapters, elements, stages;
        for (int key = 1; key <= 2; ++key) {
            chapters += std::to_string(key) + ",star,panel,name,info,Element,3,10,Element,4,30,None,0,0,None,0,0,"
                                              "None,0,0,4,4,12,Item,2,2,300,1,10,Item,3,5\n";
            const std::string stage =
                std::to_string(key) + ",first,,,,,,,,,,carp,0,1,1,,1,1,1,1,1,0,0,0,None,0,0,0,0,None,0,0,0,5,1\n";
            stages += stage + stage;
        }
        for (int key = 3; key <= 6; ++key)
            elements +=
                std::to_string(key) + ",t,n,d,lack,999,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0,None,0,0\n";
        LoadTable<Chapter>(chapters);
        LoadTable<Stage>(stages);
        LoadTable<Element>(elements);
        LoadTable<OvercomeChapter>("0,2,0,1\n1,9,30,8");
        LoadTable<Guardian>("1,Snail,,snail,2,0.5,50,1,1,0.25");
        LoadTable<Config>("Overcome_Correction,100,0\nUnlock_Guardian,0,0\nPromotion_Guardian,5,0\nMax_CatSkill,1,10\n"
                          "AbilityTime,3600,0\nColleague_CountLimit,2,0");
        Player::Reset();
    }
};

TEST_F(StarRulesTest, LevelsStopAtTheGateUntilARollOvercomesIt)
{
    Item::SetValue(Item::StarHeart, 100);
    Item::SetValue(Item::OvercomeMaterial, 3);
    // Refused below the gate and free of charge: the material spent later covers just the two real
    // tries.
    EXPECT_FALSE(StarGrowth::Overcome(1));
    // Stops at level 2 with 85 hearts left, so it is the gate and not the price of 15 that ends
    // the loop.
    while (StarGrowth::Enchant(1)) {
    }
    EXPECT_EQ(Star::GetEnchant(1), 2);
    EXPECT_EQ(Item::GetValue(Item::StarHeart), 100 - 5 - 10);

    EXPECT_FALSE(StarGrowth::Overcome(1)); // A chance of 0, which the failure raises to 100.
    EXPECT_TRUE(StarGrowth::Overcome(1));
    EXPECT_EQ(Item::GetValue(Item::OvercomeMaterial), 1);
    // The chance now comes from the next gate's row; the raise to 100 does not carry over.
    EXPECT_EQ(Star::GetOvercomePer(1), 30);

    while (StarGrowth::Enchant(1)) {
    }
    // The star's own top level of 4 comes before the next gate at 9.
    EXPECT_EQ(StarGrowth::GetStep(1), StarGrowth::Step::Max);
    EXPECT_EQ(Item::GetValue(Item::StarHeart), 85 - 15 - 20);
    EXPECT_FALSE(StarGrowth::CanPay(1));
}

TEST_F(StarRulesTest, TheYieldFollowsTheMinutesAndTheGuardiansLevel)
{
    struct Case {
        int _GuardianLevel;
        double _Minutes;
        StarProduction::Yield _Yield;
    };
    // Only whole minutes count, up to 300, at 2 gold each. A guardian below level 10 gives a share
    // of that, but at least a tenth: level 5 gives 300 x 2 x 0.5 = 300, level 0 gives 100 x 2 x
    // 0.1 = 20. Levels above 10 add nothing.
    const Case cases[] = {{10, 90.5, {180, false}}, {40, 300, {600, true}}, {5, 9000, {300, true}},
                          {0, 100, {20, false}},    {0, 4, {0, false}},     {10, -5, {0, false}}};
    StarProduction::EquipGuardian(1);
    for (const Case& c : cases) {
        Guardian::SetData(1, 1, 1, c._GuardianLevel);
        SetTime(StartTime + c._Minutes * 60);
        EXPECT_EQ(StarProduction::GetYield(1), c._Yield) << c._GuardianLevel << " after " << c._Minutes;
    }
    Guardian::SetData(1, 1, 1, 4);
    // Level 4 of the 10 required leaves 60 percent missing.
    EXPECT_EQ(StarProduction::GetShortfall(1), 60);
}

TEST_F(StarRulesTest, CollectingRestartsOnlyTheStarsThatGaveSomething)
{
    Chapter::SetValue(2, {100, 100}, false);
    Guardian::SetData(1, 1, 1, 10);
    EXPECT_TRUE(StarProduction::IsEquipable(2));
    StarProduction::EquipGuardian(1);
    EXPECT_FALSE(StarProduction::IsEquipable(2));

    Advance(59);
    EXPECT_TRUE(StarProduction::CollectAll().empty());
    // Together with the 59 seconds before, this makes three minutes and 6 gold. Had the empty
    // collection restarted the star, only 4 would come.
    Advance(121);
    EXPECT_EQ(StarProduction::CollectAll().size(), 1u);
    EXPECT_EQ(Item::GetValue(Item::Gold), 6);
    EXPECT_EQ(Star::GetTime(1), StartTime + 180);
    // The second star has no guardian and gave nothing, so its time is untouched.
    EXPECT_EQ(Star::GetTime(2), 0);
}

TEST_F(StarRulesTest, AStarIsOfferedAfterTheLastBossAndPaidWholeOrNotAtAll)
{
    Player::SetStage(1, false);
    EXPECT_FALSE(NextStar::IsOffered());
    // Stages count from 0, so 2 means that both stages of the chapter are done.
    Player::SetStage(2, false);
    EXPECT_TRUE(NextStar::IsOffered());

    Element::SetValue(Fire, 11);
    Element::SetValue(Water, 30);
    // One heart too few. The fire would suffice, and its unchanged count shows that nothing is
    // taken before the whole price is there.
    Item::SetValue(Item::StarHeart, 3);
    EXPECT_FALSE(NextStar::Place({10, 20}));
    EXPECT_EQ(Element::GetValue(Fire), 11);
    EXPECT_EQ(Chapter::GetChapter(), 1);

    Item::SetValue(Item::StarHeart, 4);
    EXPECT_TRUE(NextStar::Place({10, 20}));
    EXPECT_EQ(Element::GetValue(Fire), 1);
    EXPECT_EQ(Item::GetValue(Item::StarHeart), 0);
    EXPECT_EQ(Chapter::GetValue(2), Vec2(10, 20));

    Player::SetStage(2, false);
    EXPECT_FALSE(NextStar::IsOffered()); // There is no third chapter.
    // The edge at 750 itself is already outside.
    EXPECT_TRUE(NextStar::IsInsideArea({749.9f, 0}));
    EXPECT_FALSE(NextStar::IsInsideArea({750, 0}));
}

TEST_F(StarRulesTest, TheIntroGrantsOnlyWhatIsShort)
{
    Element::SetValue(Fire, 10);
    Element::SetValue(Water, 4);
    // Fire at 10 is left alone. Water gets 10 on top of its 4, and is not filled up to the 30 that
    // a star takes.
    NextStar::SupplyIntroElements();
    EXPECT_EQ(Element::GetValue(Fire), 10);
    EXPECT_EQ(Element::GetValue(Water), 14);
}

} // namespace
} // namespace wl
