/*
 * Checks the gold prices, row order and badge of the status upgrades. The table is loaded out of
 * stat order, which the listing test relies on, and its limits decide which steps the badge test
 * has left.
 */
#include "model/growth/UpgradeStatus.h"

#include "model/core/Accumulate.h"
#include "model/core/Item.h"
#include "model/core/PrefsMgr.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class UpgradeStatusTest : public SmallGameTest {
protected:
    UpgradeStatusTest() { LoadTable<UpgradeStatus>("criEx_dmg,1,50\ncri_chan,0.1,30\natk,3,25"); }
};

TEST_F(UpgradeStatusTest, GoldPrices)
{
    // A single atk step from level n above 0 costs n(n+1)(n+2)/6 + 19, so level 11 gives 286 + 19
    // = 305. A discount of 95 still charges a tenth, 66 of 666. The last price does not fit in 32
    // bits.
    const struct {
        Stat stat;
        int level, count;
        double discount, price;
    } cases[] = {
        {Stat::atk, 0, 1, 0, 0},         {Stat::atk, 11, 1, 0, 305},      {Stat::atk, 0, 10, 0, 666},
        {Stat::atk, 0, 10, 15, 566},     {Stat::atk, 0, 10, 95, 66},      {Stat::atk, 5, 0, 0, 0},
        {Stat::cri_chan, 1, 1, 0, 2000}, {Stat::criEx_dmg, 1, 2, 0, 430}, {Stat::atk, 6000, 1, 0, 36018002019},
    };
    for (const auto& [stat, level, count, discount, price] : cases) {
        SetBaseStat(Stat::upg_cost_dec, discount);
        EXPECT_EQ(UpgradeStatus::GetCost(stat, level, count).GetDataValue(), price) << level << " + " << count;
    }
}

TEST_F(UpgradeStatusTest, RowsAreListedInStatOrder)
{
    EXPECT_EQ(UpgradeStatus::GetStat(0), Stat::atk);
    EXPECT_EQ(UpgradeStatus::GetStat(2), Stat::criEx_dmg);
}

TEST_F(UpgradeStatusTest, TheBadgeFollowsTheStepTheLockAndTheBalance)
{
    PrefsMgr::SetGrowValue(10);
    Accumulate::SetData(Stat::atk, 24, false);
    Accumulate::SetData(Stat::cri_chan, 29, false);
    EXPECT_EQ(UpgradeStatus::GetGrowValue(Stat::atk), 1);

    // The last atk level costs 24 * 25 * 26 / 6 + 19 = 2619, and the badge needs more gold than
    // the price.
    Item::SetValue(Item::Gold, 2619);
    EXPECT_FALSE(UpgradeStatus::GetUpgradeable());
    Item::SetValue(Item::Gold, 2620);
    EXPECT_TRUE(UpgradeStatus::GetUpgradeable());

    // Ten levels of criEx_dmg cost 6660.
    Accumulate::SetData(Stat::atk, 25, false);
    // The gold is enough for criEx_dmg, but it stays closed until cri_chan reaches 30.
    Item::SetValue(Item::Gold, 6661);
    EXPECT_FALSE(UpgradeStatus::GetUpgradeable());
    Accumulate::SetData(Stat::cri_chan, 30, false);
    EXPECT_TRUE(UpgradeStatus::GetUpgradeable());
}

} // namespace
} // namespace wl
