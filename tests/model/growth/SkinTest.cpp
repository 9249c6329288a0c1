/*
 * Checks which table cell feeds which stat and how long a timed skin lasts. The position of skin 3
 * in the list shows whether it is still held.
 */
#include "model/growth/Skin.h"

#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class SkinTest : public SmallGameTest {
protected:
    SkinTest()
    {
        // Skin 5 has each cell's own number in it.
        LoadTable<Skin>(SkinRowText(0, Skin::Permanent, [](int cell) { return cell == 25 ? 0 : 50; }) +
                        SkinRowText(3, Skin::Timed, [](int) { return 0; }) +
                        SkinRowText(5, Skin::Permanent, [](int cell) { return cell; }));
        Skin::Reset();
    }
};

TEST_F(SkinTest, TheColumnsAreNotInStatOrder)
{
    // A cell of skin 5 holds its own number, so the value returned names the column that was read.
    for (const auto& [stat, cell] : {std::pair{Stat::STR, 6},
                                     {Stat::criEx_chan, 16},
                                     {Stat::criEx_dmg, 17},
                                     {Stat::atk_wp_inc, 25},
                                     {Stat::eva, 48},
                                     {Stat::hp_gen_per, 49}})
        EXPECT_EQ(Skin::GetStat(5, stat), cell) << NameOf(stat);
    EXPECT_EQ(Skin::GetStatList().size(), 41u);
    EXPECT_EQ(Skin::GetStatList(5), (std::vector{Stat::goldEx_inc, Stat::boss_dmg_inc}));
}

TEST_F(SkinTest, ATimedSkinIsKeptByTheServerUntilItEnds)
{
    // The two grants add up to 172800 seconds. One second before that skin 3 is still listed ahead
    // of 5; at the end it drops behind.
    Skin::AddValue(3, 86400);
    Skin::AddValue(3, 86400);
    SignInAgain("T_Skin");
    Advance(2 * 86400 - 1);
    EXPECT_EQ(Skin::GetList(), (std::vector{0, 3, 5}));
    Advance(1);
    EXPECT_EQ(Skin::GetList(), (std::vector{0, 5, 3}));
}

} // namespace
} // namespace wl
