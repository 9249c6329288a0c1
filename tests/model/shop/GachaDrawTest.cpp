/*
 * Tests the gacha from purchase to reward: what a pull costs and yields, what odds are listed, how
 * a result is revealed and how level bonuses are paid. The constructor loads small tables whose
 * odds are mostly certain, so many results can be checked exactly. A level points to lists in the
 * Probability table, and a random box in a list leads to a further list. Pulls add experience,
 * which raises the level and unlocks bonuses.
 */
#include "model/shop/GachaDraw.h"
#include "model/equipment/Zodiac.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaBonus.h"
#include "model/shop/GachaOdds.h"
#include "model/shop/GachaType.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "tests/model/equipment/GoodsTest.h"

#include <fmt/core.h>

namespace wl {
namespace {

constexpr int Rods = GachaKey::FishingRod;

/// Level 1 gives only gold, level 2 only a box of stardust, and level 3 a mixture.
class GachaDrawTest : public GoodsTest {
protected:
    GachaDrawTest()
    {
        LoadTable<Config>("Chatboard_Zodiac,3,0\nUnlock_CatSkillSlot,15,60\nUnlock_Zodiac,0,0\nMax_Zodiac,9,0");
        // Each row prices 1, 10 and 30 pulls at 10, 90 and 250 of item 1, the diamonds.
        LoadTable<Gacha>(R"(0,0,Rods,rod,bg,Item,1,10,1,Item,1,90,10,Item,1,250,30,AD,0,1,11
                            200,0,Zodiac,zodiac,bg,Item,1,10,1,Item,1,90,10,Item,1,250,30,AD,12,1,5
                            300,0,Skills,skill,bg,Item,1,10,1,Item,1,90,10,Item,1,250,30,AD,13,1,5)");
        // A level has six slots, each a chance out of 100000 and the number of a list. This fills
        // the last four with chance 0.
        const std::string rest = ",0,1,0,1,0,1,0,1,";
        std::string levels = "0,5,100000,1,0,1" + rest + "Item,2,100\n0,50,100000,2,0,1" + rest +
                             "Item,2,200\n0,20,87500,1,12500,3" + rest + "Item,2,300\n200,10,100000,4,0,4" + rest +
                             "Item,2,7";
        // Levels are numbered by the order of a key's rows, from 0. The row put in front here is
        // level 0, so the rows above become levels 1 to 3, and 300 gets a level 1 without odds.
        for (const char* key : {"0", "200", "300", "300"})
            levels = fmt::format("{},0,0,1,0,1{}None,0,0\n{}", key, rest, levels);
        LoadTable<GachaType>(levels);
        // The last column is a weight within its list, not a share of 100000: the 125 of list 4 is
        // the whole list.
        LoadTable<Probability>(R"(1,Item,2,1,100000
                                  2,RandomBox,1,1,100000
                                  3,Item,6,1,75000
                                  3,Item,6,2,25000
                                  4,Zodiac,1,0,125
                                  5,Item,6,3,1)");
        LoadTable<RandomBox>("1,box,Box,,5");
        Player::Reset();
        // 100 diamonds pay for ten pulls and a single one, 90 + 10, but not for thirty.
        Item::AddValue(Item::Dia, 100);
    }

    bool Buy(int key, int option)
    {
        return GachaDraw::Buy(key, option, [this](const std::vector<Resource>& results) { _Results = results; });
    }

    std::vector<Resource> _Results;
};

TEST_F(GachaDrawTest, ABatchKeepsTheOddsOfTheLevelThatItBeganAt)
{
    EXPECT_TRUE(Buy(Rods, GachaOption::Ten));
    // Level 1 is full after 5 pulls, yet all ten gave its 1 gold.
    EXPECT_EQ(Item::GetValue(Item::Gold), 10);
    EXPECT_EQ(Gacha::GetLevel(Rods), 2);

    EXPECT_TRUE(Buy(Rods, GachaOption::Single));
    // The box is opened on the spot: the result is the content of list 5.
    EXPECT_EQ(Describe(_Results), "Item 6 x3");
    EXPECT_EQ(Item::GetValue(Item::Dia), 0);
}

TEST_F(GachaDrawTest, ARefusedPullCostsNothing)
{
    EXPECT_FALSE(Buy(Rods, GachaOption::Thirty));
    EXPECT_FALSE(Buy(GachaKey::CatSkill, GachaOption::Single));
    EXPECT_FALSE(Buy(GachaKey::Zodiac, GachaOption::Ten));
    // The three refusals are too few diamonds, a locked feature and a limit of 9 that ten pulls
    // would pass. The last two pulls could have been paid.
    EXPECT_THAT(_Toasts, ElementsAre("NoDia", "Open_Contents06", "Max_Zodiac"));
    EXPECT_EQ(Item::GetValue(Item::Dia), 100);
    EXPECT_THAT(_Results, IsEmpty());
}

TEST_F(GachaDrawTest, TheListedOddsAreThoseOfTheDraw)
{
    const std::vector<GachaOdds::Slot> slots = GachaOdds::Get(Rods, 3);
    EXPECT_EQ(slots.at(0)._Chance, "87.50%");
    EXPECT_EQ(slots.at(1)._Chance, "12.50%");
    EXPECT_EQ(slots.at(1)._Entries.at(1)._Chance, "25.00%");
    EXPECT_EQ(Describe({slots.at(1)._Entries.at(1)._Reward}), "Item 6 x2");
    EXPECT_EQ(GachaOdds::Get(GachaKey::Zodiac, 1).at(0)._Entries.at(0)._Chance, "100.00%");

    // Rounded to hundredths, the odds of every list still add up to 100.00%.
    const auto hundredths = [](const std::string& chance) { return std::lround(std::stod(chance) * 100); };
    // Chances are compared as whole hundredths, 87.50% as 8750, so the sums are free of
    // floating-point error.
    for (const auto& [key, level] : {std::pair(Rods, 1), std::pair(Rods, 3), std::pair(GachaKey::Zodiac, 1)}) {
        long slotSum = 0;
        for (const GachaOdds::Slot& slot : GachaOdds::Get(key, level)) {
            slotSum += hundredths(slot._Chance);
            long entrySum = 0;
            for (const GachaOdds::Entry& entry : slot._Entries)
                entrySum += hundredths(entry._Chance);
            EXPECT_TRUE(slot._Entries.empty() || entrySum == 10000) << key << " " << level << ": " << entrySum;
        }
        EXPECT_EQ(slotSum, 10000) << key << " " << level;
    }

    // A slot that cannot give anything at a level names the first level where it can, if there is one.
    const std::vector<GachaOdds::Slot> first = GachaOdds::Get(Rods, 1);
    EXPECT_TRUE(first.at(0)._Drops);
    EXPECT_FALSE(first.at(1)._Drops);
    // Slot 1 has chance 0 at levels 1 and 2 and 12500 at level 3.
    EXPECT_EQ(first.at(1)._FromLevel, 3);
    EXPECT_FALSE(first.at(2)._Drops);
    EXPECT_EQ(first.at(2)._FromLevel, std::nullopt);
    EXPECT_TRUE(slots.at(1)._Drops);

    std::map<std::string, int> drawn;
    for (const Resource& result : GachaDraw::Gacha_Start(Rods, 3, 8000))
        ++drawn[Describe({result})];
    // 8000 x 0.875 = 7000, and 8000 x 0.125 x 0.25 = 250. Both margins are about four standard
    // deviations, so a fair draw rarely fails.
    EXPECT_NEAR(drawn["Item 2 x1"], 7000, 120);
    EXPECT_NEAR(drawn["Item 6 x2"], 250, 60);
}

TEST_F(GachaDrawTest, RarerResultsGetGranderReveals)
{
    using enum DataType;
    // The keys sit at the edges of the ranks: rod 11 is still C and rod 12 already SR. For a
    // zodiac the third number decides, not the key.
    const std::pair<Resource, RareType> cases[] = {
        {{FishingRod, 11, 1}, RareType::C},  {{FishingRod, 12, 1}, RareType::SR}, {{FishingRod, 16, 1}, RareType::SSR},
        {{FishingRod, 20, 1}, RareType::UR}, {{Artifact, 40, 1}, RareType::SR},   {{Artifact, 41, 1}, RareType::SSR},
        {{Artifact, 61, 1}, RareType::UR},   {{Guardian, 13, 1}, RareType::SR},   {{Guardian, 21, 1}, RareType::SSR},
        {{Zodiac, 1, 1}, RareType::C},       {{Zodiac, 1, 3}, RareType::SR},      {{Zodiac, 1, 4}, RareType::SSR},
        {{Item, 2, 1}, RareType::C}};
    for (const auto& [result, reveal] : cases)
        EXPECT_EQ(GachaDraw::GetReveal(result), reveal) << Describe({result});
}

TEST_F(GachaDrawTest, EachLevelBonusIsPaidOnceAndInTurn)
{
    Gacha::SetValue(Rods, 3, 19, 0);
    // Level 2 is refused before 1, the second claim of 1 pays nothing, and level 3 lacks 1 of its
    // 20 experience. That leaves 100 + 200 gold.
    for (int level : {2, 1, 1, 2, 3})
        GachaBonus::Claim(Rods, level);
    EXPECT_EQ(Item::GetValue(Item::Gold), 300);
    EXPECT_EQ(GachaBonus::GetState(Rods, 3), GachaBonus::State::NotYet);
    Gacha::Add_EXP(Rods, 1);
    EXPECT_EQ(Describe(GachaBonus::Claim(Rods, 3)), "Item 2 x300");
    EXPECT_EQ(GachaBonus::GetState(Rods, 3), GachaBonus::State::Claimed);
}

TEST_F(GachaDrawTest, TheZodiacBonusTakesOneBarAtATime)
{
    // A bar is 10 experience and pays 7 gold. From 23, two claims leave 3, and the third gets just
    // a toast.
    Gacha::SetValue(GachaKey::Zodiac, 1, 23, 0);
    for (int claim = 0; claim < 3; ++claim)
        GachaBonus::ClaimZodiac();
    EXPECT_EQ(Item::GetValue(Item::Gold), 14);
    EXPECT_EQ(Gacha::GetEXP(GachaKey::Zodiac), 3);
    EXPECT_THAT(_Toasts, ElementsAre("Gacha_Bonus_msg_1"));
}

} // namespace
} // namespace wl
