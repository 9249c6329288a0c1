/*
 * Checks how long buffs run, which stats they add and how they are described. The fixture loads
 * three timed ad buffs and the bought ad removal, then clears the running ones. Tests start buffs
 * with AddValue and move the clock with Advance, since a buff ends by time alone.
 */
#include "model/stage/Buff.h"

#include "tests/model/SmallGame.h"

namespace wl {
namespace {

constexpr int GoldBuff = 1;
constexpr int DoubleAttack = 2;
// Differs from the other ad buffs by the 0 in its slot column, which keeps ad removal from
// reviving it.
constexpr int SlotZeroBuff = 3;

class BuffTest : public SmallGameTest {
protected:
    BuffTest()
    {
        LoadTable<Buff>(R"(
            1,a,b,name,None,0,gold_inc,10,3600,4,
            2,a,b,name,atk_inc,20,atk_inc,5,600,5,
            3,a,b,name,exp_inc,7,None,0,600,0,
            1000,a,b,name,None,0,None,0,0,-1,no_ads)");
        Buff::Reset();
    }
};

TEST_F(BuffTest, ARunningBuffIsExtendedAndAnEndedOneStartsAnew)
{
    Buff::AddValue(GoldBuff);
    Advance(100);
    Buff::AddValue(GoldBuff);
    SignInAgain("T_Buff");
    // The second 3600 seconds are added to the first end: 7200 in all, less the 100 that have
    // passed.
    EXPECT_EQ(Buff::GetBuffTime(GoldBuff), 7100);
    EXPECT_EQ(Buff::GetBuff(Stat::gold_inc), 10);

    Advance(7100);
    EXPECT_TRUE(Buff::GetBuff().empty());
    // The buff has been over for 500 seconds, so the new run counts from now and not from the old
    // end.
    Advance(500);
    Buff::AddValue(GoldBuff);
    EXPECT_EQ(Buff::GetBuffTime(GoldBuff), 3600);
}

TEST_F(BuffTest, AdRemovalRevivesEveryAdBuffEverWatched)
{
    Buff::AddValue(DoubleAttack);
    Buff::AddValue(SlotZeroBuff);
    Advance(1000);
    EXPECT_EQ(Buff::GetBuff(Stat::atk_inc), 0);

    Buff::AddValue(Buff::AdRemoval);
    Advance(1000);
    // Ad removal has no duration and does not end. It brings back the attack buff, which ran out
    // after 600 seconds, but not the gold buff, which was never started.
    EXPECT_EQ(Buff::GetBuff(), (std::vector{DoubleAttack, Buff::AdRemoval}));
    // Both stat columns of the buff name atk_inc, so 20 and 5 add up.
    EXPECT_EQ(Buff::GetBuff(Stat::atk_inc), 25);
    EXPECT_EQ(Buff::GetKey(), (std::vector{GoldBuff, DoubleAttack, SlotZeroBuff}));
    EXPECT_EQ(Buff::GetPayBuffKey(), std::vector{Buff::AdRemoval});
}

TEST_F(BuffTest, TheSecondStatAlwaysHasALineOfItsOwn)
{
    LoadTexts("gold_inc,Gold\natk_inc,Attack");
    // The first stat is None, and its line stays empty rather than being dropped.
    EXPECT_EQ(Buff::GetDesc(GoldBuff), "\nGold 10%");
    EXPECT_EQ(Buff::GetDesc(DoubleAttack), "Attack 20%\nAttack 5%");
    EXPECT_EQ(Buff::GetDesc(Buff::AdRemoval), "");
}

} // namespace
} // namespace wl
