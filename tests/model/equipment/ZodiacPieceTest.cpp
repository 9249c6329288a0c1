/*
 * Works on single pieces through ZodiacPiece, a handle on an id in the Zodiac bag, and on merges
 * through ZodiacSelection. The tests put pieces in the bag, give the player gold or material, and
 * then enchant, reset or merge. They check that a refused action leaves the price and the pieces
 * untouched, and that a successful one takes just what it needs.
 */
#include "model/equipment/ZodiacPiece.h"
#include "model/core/Cost.h"
#include "model/equipment/UpgradeTables.h"
#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacSelection.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

constexpr int Gaff = 1;

/// The bag holds five pieces, and a reset costs 30 gold.
class ZodiacPieceTest : public GoodsTest {
protected:
    ZodiacPieceTest()
    {
        LoadTable<Item>("2,gold,Gold,,non,NoGold,1e9,None\n8,drop,Drop,,non,NoDrop,1e9,None");
        LoadTable<Zodiac>(R"(1,Aries,,a,0,atk,1,hp,2,acc,3,pen,4,eva,5,0
                             99,Shard,,a,0,None,0,None,0,None,0,None,0,None,0,1)");
        // The second column is the highest enchant of a step, 2 at step 0. The last is the number
        // of materials a merge takes: two up to step 2, one from step 3 on.
        LoadTable<ZodiacGradeEx>(R"(0,2,1,0,0,1,0,2
                                    1,9,2,0,0,1,1,2
                                    2,9,3,0,0,1,2,2
                                    3,9,4,0,0,0,3,1
                                    4,9,4,1,1,0,3,1
                                    5,9,4,2,2,1,5,1)");
        LoadTable<UpgradeZodiac>("0,Item,8,100\n1,Item,8,150\n2,Item,8,259\n3,Item,8,300");
        std::string prices;
        // Each key up to ZodiacReset gets the same price, so the row of the reset exists whatever
        // its number is.
        for (int key = 0; key <= Cost::ZodiacReset; ++key)
            prices += fmt::format("{},Item,2,30\n", key);
        LoadTable<Cost>(prices);
        Player::Reset();
    }

    static ZodiacPiece Add(int step, int enchant = 0)
    {
        return ZodiacPiece(Zodiac::AddData(Gaff, step, enchant, false));
    }

    static void Give(int item, double amount) { Resource(DataType::Item, item, amount).Receive(); }
    static double Held(int item) { return Resource(DataType::Item, item).GetCnt(); }
};

TEST_F(ZodiacPieceTest, EnchantingStopsAtThePriceAndAtTheLimit)
{
    const ZodiacPiece piece = Add(0);
    // The price is read again on each call because it rises with the enchant.
    const auto enchant = [&] { return piece.Enchant(UpgradeZodiac::GetCost(piece.GetEnchant()), [] {}); };
    // 249 pays the first price of 100 and leaves 149, one short of the 150 for the second.
    Give(Item::ZodiacMaterial, 249);
    EXPECT_TRUE(enchant());
    EXPECT_FALSE(enchant());
    // 149 + 1001 - 150 leaves 1000. The piece is then at its limit of 2, so the last attempt takes
    // nothing.
    Give(Item::ZodiacMaterial, 1001);
    EXPECT_TRUE(enchant());
    EXPECT_FALSE(enchant());
    EXPECT_EQ(Held(Item::ZodiacMaterial), 1000);
    EXPECT_THAT(_Toasts, ElementsAre("NoDrop", "UI_inventory_msg_02"));
}

TEST_F(ZodiacPieceTest, AGradeResetReturnsShardsAndATenthAndLeavesThePieceWorn)
{
    // Three enchants cost 100 + 150 + 259 = 509. A tenth is 50.9, of which 50 is returned.
    const ZodiacPiece piece = Add(5, 3);
    piece.ToggleEquip();
    EXPECT_EQ(Describe(piece.GetReturns(ZodiacReset::Level)), "Zodiac 1 x5, Item 8 x50");
    // No gold is held yet, so the reset is refused.
    EXPECT_FALSE(piece.Reset(ZodiacReset::Grade));

    Give(Item::Gold, 31);
    // The first entry is the piece itself, back at step 3 under its old id, and so still worn. The
    // two shards are new, which makes three pieces in the bag.
    EXPECT_EQ(Describe(piece.Reset(ZodiacReset::Grade).value()), "Zodiac 1 x3, Zodiac 99 x3, Zodiac 99 x3, Item 8 x50");
    EXPECT_EQ(piece.GetGradeEx(), 3);
    EXPECT_EQ(piece.GetEnchant(), 0);
    EXPECT_TRUE(piece.IsEquipped());
    EXPECT_EQ(Zodiac::GetDataCnt(), 3);
    EXPECT_EQ(Held(Item::Gold), 1);
    EXPECT_EQ(Held(Item::ZodiacMaterial), 50);
    // From step 4 one shard comes back, and without enchants there is no material entry.
    EXPECT_EQ(Describe(Add(4).GetReturns(ZodiacReset::Grade)), "Zodiac 1 x3, Zodiac 99 x3");
}

TEST_F(ZodiacPieceTest, EvenALevelResetNeedsRoomForTheShards)
{
    // With three others the bag holds four of five. Step 5 is worth two shards, which would make
    // six, so the level reset is refused as well.
    const ZodiacPiece piece = Add(5, 1);
    for (int others = 0; others < 3; ++others)
        Add(0);
    // Exactly the price is given, so that only the lack of room can stop the reset. The gold must
    // still be there afterwards.
    Give(Item::Gold, 30);
    EXPECT_FALSE(piece.Reset(ZodiacReset::Level));
    EXPECT_THAT(_Toasts, ElementsAre("Max_Zodiac"));
    EXPECT_EQ(Held(Item::Gold), 30);
}

TEST_F(ZodiacPieceTest, MaterialsFillTheFirstEmptyCellAndNoMoreThanAreNeeded)
{
    for (int id = 1; id <= 4; ++id)
        Add(0);
    ZodiacSelection selection;
    selection.SetMain(1);
    // 2 and 3 fill both cells, 4 finds no room and is ignored, and the second 2 takes that piece
    // out again. This leaves the first cell empty for the next choice.
    for (int id : {2, 3, 4, 2})
        selection.ToggleMaterial(id);
    EXPECT_FALSE(selection.IsComplete());
    selection.ToggleMaterial(4);
    EXPECT_EQ(selection.GetSubSelectID(0), 4);

    // Piece 1 uses up 4 and 3. Piece 2 was taken out of the selection and survives.
    EXPECT_TRUE(selection.Synthesise());
    EXPECT_EQ(Zodiac::GetGradeEx(1), 1);
    EXPECT_TRUE(Zodiac::IsLive(2));
    EXPECT_EQ(Zodiac::GetDataCnt(), 2);
}

TEST_F(ZodiacPieceTest, AMaterialThatWasPutOnMeanwhileIsNotUsedUp)
{
    const ZodiacPiece main = Add(3);
    const ZodiacPiece material = Add(3);
    ZodiacSelection selection;
    selection.SetMain(main.GetID());
    selection.ToggleMaterial(material.GetID());
    ASSERT_TRUE(selection.IsComplete());
    // The selection was complete before the material was put on, so Synthesise has to check the
    // pieces again and not rely on the earlier choice.
    material.ToggleEquip();

    EXPECT_FALSE(selection.Synthesise());
    EXPECT_EQ(main.GetGradeEx(), 3);
    EXPECT_TRUE(material.IsEquipped());
}

} // namespace
} // namespace wl
