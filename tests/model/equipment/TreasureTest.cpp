/*
 * Raises treasure 0 through its levels and checks what each attempt costs, when it succeeds and
 * when the dots show. An attempt pays one piece and then rolls against the chance listed for the
 * current level. The tests put the treasure at a chosen level with SetData or LoadHome, so that
 * the chance is certain, impossible or decided by a seeded roll.
 */
#include "model/equipment/Treasure.h"
#include "model/core/Guide.h"
#include "model/equipment/UpgradeTables.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

class TreasureTest : public GoodsTest {
protected:
    TreasureTest()
    {
        // The treasure gives 2.5 atk a level up to level 3, and is made from 10 of item 2 and 4 of
        // item 6.
        LoadTable<Treasure>("7,Hook,,hook,atk,2.5,3,Item,2,10,None,0,0,Item,6,4" + EmptySlots(3));
        // One row for each level, from 0: the first attempt is sure, the one at level 1 must fail,
        // and the one at level 2 has 55.5 percent.
        LoadTable<UpgradeTreasure>("9,100\n9,0\n9,55.5\n9,0");
        Player::Reset();
    }
};

TEST_F(TreasureTest, AnAttemptTakesAPieceWhetherItSucceedsOrNot)
{
    EXPECT_FALSE(Treasure::TryEnchant(0));
    Treasure::AddValue(0, 5);
    EXPECT_EQ(Treasure::GetTakeStatValue(Stat::atk), 0);
    // True means that an attempt was made, not that it succeeded. The second one fails and still
    // takes a piece, so 5 pieces become 3 while the level is 1.
    EXPECT_TRUE(Treasure::TryEnchant(0));
    EXPECT_TRUE(Treasure::TryEnchant(0));
    const WireRow row = Writes("T_Treasure").at(0);
    EXPECT_EQ(row.Double("TreasureValue"), 3);
    EXPECT_EQ(row.Int("TreasureEnchant"), 1);

    // Level 3 is the top: the attempt is refused before a piece is taken. The stat is 3 x 2.5 =
    // 7.5.
    LoadHome("T_Treasure",
             {{{"TreasureIndex", 0}, {"TreasureReceive", 0}, {"TreasureValue", 3.0}, {"TreasureEnchant", 3}}});
    EXPECT_FALSE(Treasure::TryEnchant(0));
    EXPECT_EQ(Treasure::GetValue(0), 3);
    EXPECT_EQ(Treasure::GetTakeStatValue(Stat::atk), 7.5);
    EXPECT_EQ(Treasure::GetStatValue(0, 1), 7.5);
    EXPECT_THAT(_Toasts, ElementsAre("NotEnoughElement", "Enchant_success", "Enchant_fail", "UI_inventory_msg_08"));
}

TEST_F(TreasureTest, AFailedAttemptCountsForTheGuideToo)
{
    LoadTable<Guide>("Treasure_Enchant,Try,9,Item,2,1,0\nNone,End,1,Item,2,1,0");
    // At level 1 the attempt cannot succeed. It counts 1 for the guide and the two pieces used
    // directly count 2, which makes 3.
    Treasure::SetData(0, 0, 5, 1);
    Treasure::TryEnchant(0);
    Treasure::UseValue(0, 2);
    EXPECT_EQ(Player::GetGuideValue(), 3);
}

TEST_F(TreasureTest, AChanceIsTakenToThePerMille)
{
    // 55.5 percent is 555 in 1000, so roll 554 is the last that succeeds and 555 the first that
    // fails.
    for (const auto& [roll, level] : {std::pair(554, 3), std::pair(555, 2)}) {
        SeedFor(roll, 1000);
        Treasure::SetData(0, 0, 1, 2);
        Treasure::TryEnchant(0);
        EXPECT_EQ(Treasure::GetEnchant(0), level) << roll;
    }
}

TEST_F(TreasureTest, TheDotsNeedEveryIngredientAndALevelToGain)
{
    // GetMakeable gives the result of the last check, so the check has to run again after every
    // change of the items.
    const auto makeable = [] {
        Treasure::CheckMakeable(0);
        return Treasure::GetMakeable();
    };
    Item::SetValue(2, 10);
    Item::SetValue(6, 3);
    EXPECT_FALSE(makeable());
    Item::SetValue(6, 4);
    EXPECT_TRUE(makeable());
    EXPECT_FALSE(Treasure::GetUpgradeable());

    Treasure::SetData(0, 0, 1, 2);
    EXPECT_TRUE(Treasure::GetUpgradeable());
    // Level 3 leaves nothing to gain, so both dots go out although the ingredients are still held.
    Treasure::AddEnchant(0, 1);
    EXPECT_FALSE(makeable());
    EXPECT_FALSE(Treasure::GetUpgradeable());
}

} // namespace
} // namespace wl
