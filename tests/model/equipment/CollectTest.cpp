/*
 * Checks that an entry of the collection book moves from collected to claimed and not back, and
 * that the book is sorted by these states.
 */
#include "model/equipment/Collect.h"
#include "tests/model/equipment/GoodsTest.h"

namespace wl {
namespace {

using CollectTest = GoodsTest;

TEST_F(CollectTest, StatesOnlyRiseAndOrderTheBook)
{
    LoadTable<Collect>("a,A,,Item,1,10\nb,B,,Item,1,20\nc,C,,Item,1,30\nd,D,,Item,1,40");
    Collect::Reset();
    LoadHome("T_Collect", {{{"CollectKey", "b"}, {"CollectValue", 2}}, {{"CollectKey", "d"}, {"CollectValue", 1}}});
    for (const char* caught : {"b", "c", "d"})
        Collect::SetValue(caught, BookState::Collected, true);

    // b was already claimed and d already collected, so only c changes and is written.
    ASSERT_EQ(Writes("T_Collect").size(), 1u);
    EXPECT_EQ(Writes("T_Collect")[0].Text("CollectKey"), "c");
    // Entries with a reward waiting come first, then claimed ones, then those not yet caught.
    EXPECT_THAT(Collect::GetSortFishList(), ElementsAre("c", "d", "b", "a"));
    EXPECT_EQ(Collect::GetCollectCnt(), 3);
    EXPECT_EQ(Collect::GetReceiveCnt(), 1);

    Collect::SetValue("c", BookState::Claimed, true);
    EXPECT_FALSE(Collect::GetRewardable("c"));
    EXPECT_TRUE(Collect::GetRewardable("d"));
    EXPECT_EQ(Writes("T_Collect").at(0).Int("CollectValue"), 2);
}

} // namespace
} // namespace wl
