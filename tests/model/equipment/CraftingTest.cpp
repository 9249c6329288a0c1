/*
 * Checks that Crafting turns materials into treasures and crystals, and crystals back into
 * materials, only when the count, the stock and the room allow it. After each attempt the static
 * stores are read back to see what was taken and given.
 */
#include "model/equipment/Crafting.h"
#include "model/core/Element.h"
#include "model/equipment/Treasure.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

constexpr int Fire = 3;
constexpr int Crystal = 7;

/// A crystal, of which 3 can be held, is 3 fire and 5 gold; 12 fire can be held. The treasure is 4 fire.
class CraftingTest : public GoodsTest {
protected:
    CraftingTest()
    {
        LoadTable<Element>("3,f,Fire,,NoFire,12,1" + EmptySlots(6) +
                           "\n7,c,Crystal,,NoCrystal,3,1,Element,3,3,Item,2,5" + EmptySlots(4));
        LoadTable<Treasure>("0,Hook,,hook,atk,1,3,Element,3,4" + EmptySlots(5));
        Player::Reset();
        Element::SetValue(Fire, 10);
        Resource(DataType::Item, Item::Gold, 100).Receive();
    }
};

TEST_F(CraftingTest, ATreasureIsMadeOnlyInACountThatTheMaterialsAllow)
{
    const Resource hook(DataType::Treasure, 0);
    EXPECT_FALSE(Crafting::MakeTreasure(hook, 0));
    // Three hooks need 12 fire and 10 are held. Two take 8 and leave 2.
    EXPECT_FALSE(Crafting::MakeTreasure(hook, 3));
    EXPECT_FALSE(Treasure::GetGet(0));
    EXPECT_TRUE(Crafting::MakeTreasure(hook, 2));
    EXPECT_EQ(Treasure::GetValue(0), 2);
    EXPECT_EQ(Element::GetValue(Fire), 2);
}

TEST_F(CraftingTest, ElementsAreCombinedAndSplitWithinTheirCaps)
{
    const Resource crystal(DataType::Element, Crystal);
    EXPECT_FALSE(Crafting::Synthesise(crystal, 0));
    EXPECT_TRUE(Crafting::Synthesise(crystal, 3));
    EXPECT_EQ(Element::GetValue(Fire), 1);
    EXPECT_EQ(Resource(DataType::Item, Item::Gold).GetCnt(), 85);

    Element::SetValue(Fire, 6);
    // Fire would be enough, but 3 crystals are already the most that can be held.
    EXPECT_FALSE(Crafting::Synthesise(crystal, 1));
    EXPECT_FALSE(Crafting::Decompose(crystal, 0));
    // Three crystals would give back 9 fire, and 6 + 9 is over 12. Two give back 6 and fill the
    // cap exactly.
    EXPECT_FALSE(Crafting::Decompose(crystal, 3));
    EXPECT_TRUE(Crafting::Decompose(crystal, 2));
    EXPECT_EQ(Element::GetValue(Fire), 12);
    EXPECT_EQ(Element::GetValue(Crystal), 1);
    EXPECT_THAT(_Toasts, ElementsAre("UI_inventory_msg_10", "UI_inventory_msg_14", "UI_inventory_msg_11",
                                     "UI_inventory_msg_15"));
}

} // namespace
} // namespace wl
