#include "model/growth/PromotionStat.h"

#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class PromotionStatTest : public SmallGameTest {
protected:
    PromotionStatTest()
    {
        LoadTable<PromotionStat>("atk_inc,10,100\nacc,1,5");
        Player::SetTier(1, false);
    }
};

TEST_F(PromotionStatTest, OnlyTheOpenLinesOfTheActivePresetCount)
{
    PromotionStat::SetPromotionStat(0, 0, Stat::atk_inc, 10);
    EXPECT_TRUE(PromotionStat::GetChangeable(0));
    PromotionStat::SetPromotionStat(0, 1, Stat::atk_inc, 20);
    EXPECT_FALSE(PromotionStat::GetChangeable(0));
    PromotionStat::SetPromotionStat(0, 2, Stat::atk_inc, 40);
    PromotionStat::SetPromotionStat(1, 0, Stat::atk_inc, 80);

    EXPECT_EQ(PromotionStat::GetPresetStatValue(Stat::atk_inc), 30);
    EXPECT_EQ(PromotionStat::GetPromotionStatValue(0, Stat::atk_inc), 70);
    EXPECT_TRUE(Writes("T_Promotion").empty());
}

TEST_F(PromotionStatTest, AStrongLineWarnsUntilItIsLocked)
{
    PromotionStat::SetPromotionStat(2, 1, Stat::atk_inc, 90);
    EXPECT_FALSE(PromotionStat::GetIsPower(2));
    PromotionStat::SetPromotionStat(2, 1, Stat::atk_inc, 91);
    EXPECT_TRUE(PromotionStat::GetIsPower(2));
    PromotionStat::SetLock(2, 1);
    EXPECT_FALSE(PromotionStat::GetIsPower(2));
}

TEST_F(PromotionStatTest, EveryLineIsWrittenAndTheOpenOnesAreReadBack)
{
    PromotionStat::SetPromotionStat(1, 1, Stat::acc, 4);
    PromotionStat::SetPromotionStat(1, 2, Stat::acc, 5);
    PromotionStat::SetLock(1, 1);
    const std::vector<WireRow> rows = Writes("T_Promotion");
    EXPECT_EQ(rows.at(0).Text("PromotionStat0"), "None");
    EXPECT_EQ(rows.at(0).Double("PromotionStatValue2"), 5);

    PromotionStat::Reset();
    LoadHome("T_Promotion", rows);
    EXPECT_EQ(PromotionStat::GetPromotionStatValue(1, Stat::acc), 4);
    EXPECT_EQ(PromotionStat::GetLock(1, 1), 1);
}

} // namespace
} // namespace wl
