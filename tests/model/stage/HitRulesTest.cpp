/*
 * Works through the arithmetic of a fight: damage, accuracy, boss factors, bites, healing, the
 * cat's own stats and the clock of a run. Skills come from a small table, and the cat's stats are
 * handed in as a function, so a case names just the stats it needs. For a hit, GetStrike first
 * turns skill and attack into a strike, and RollHit then applies defence, element and criticals.
 */
#include "model/stage/HitRules.h"

#include "model/growth/CatSkill.h"
#include "model/stage/Boss.h"
#include "model/stage/RunClock.h"
#include "model/stage/Skill.h"
#include "tests/model/SmallGame.h"

#include <map>

namespace wl {
namespace {

using Stats = std::map<Stat, double>;

class HitRulesTest : public SmallGameTest {
protected:
    static constexpr int Boosted = 1001, ShareOfHealth = 1002, HealShare = 1003, HealAmount = 1004;

    HitRulesTest()
    {
        LoadTable<Skill>(R"(
            1,9,n,t,d,,attack,Atk_dmg|0|100|1|0|0,0,1,0,1,0,1,0,,,,,0
            3,9,n,t,d,,attack,Atk_dmg|0|150|1|0|0,0,1,0,1,0,1,0,,,,,0
            104,9,n,t,d,,passive,None|50,0,9,0,3,0,1,0,,,,,0
            1001,0,n,t,d,,attack,Atk_dmg|1|200|1|95|1,0,9,9,1,0,1,20,,,,,0
            1002,0,n,t,d,,attack,Hp_per_dmg|0|10|1|0|1,0,9,9,1,0,1,5,,,,,0
            1003,0,n,t,d,,healing,Heal_hp_per|20,0,9,9,3,0,1,10,,,,,0
            1004,0,n,t,d,,healing,Heal_hp|20,0,9,9,3,0,1,10,,,,,0)");
        LoadTable<CatSkill>("104,atk_inc,0,0,0");
        Player::Reset();
    }

    // The map is copied into the function, so the result does not depend on the argument staying
    // alive. A stat that is not listed counts as 0.
    static HitRules::CatStats Cat(const Stats& stats)
    {
        return [stats](Stat stat) { return stats.contains(stat) ? stats.at(stat) : 0; };
    }
};

TEST_F(HitRulesTest, DamageOfAHit)
{
    const struct {
        const char* _What;
        int _Skill;
        double _Def;
        Stat _Element;
        Stats _Cat;
        double _Damage;
        DamageType _Type = DamageType::Damage;
    } cases[] = {
        {"defence squared, less penetration", 1, 20, Stat::None, {{Stat::pen, 10}}, 640},
        {"never below 1", 1, 40, Stat::None, {{Stat::pen, 10}}, 1},
        {"penetration stops at 100", Boosted, 40, Stat::None, {{Stat::pen, 10}, {Stat::skill_inc, 30}}, 2500},
        {"the basic attack takes no skill bonus", 1, 0, Stat::None, {{Stat::skill_inc, 30}}, 1000},
        {"a share of the fish's health", ShareOfHealth, 0, Stat::None, {{Stat::skill_inc, 30}}, 300},
        {"element, then cut", 1, 1, Stat::dmg_fire_inc, {{Stat::dmg_fire_inc, 150}}, 1498},
        {"critical", 1, 10, Stat::None, {{Stat::cri_chan, 100}, {Stat::cri_dmg, 200}}, 1800, DamageType::Cri},
        {"extra critical on top",
         1,
         10,
         Stat::None,
         {{Stat::cri_chan, 100}, {Stat::cri_dmg, 200}, {Stat::criEx_chan, 100}, {Stat::criEx_dmg, 300}},
         5400,
         DamageType::ExCri},
        {"no extra critical without a sure one", 1, 0, Stat::None, {{Stat::criEx_chan, 100}}, 1000},
    };
    for (const auto& test : cases) {
        const auto cat = Cat(test._Cat);
        const auto hit =
            HitRules::RollHit(HitRules::GetStrike(test._Skill, 1000, 2000, cat), test._Def, test._Element, cat);
        EXPECT_EQ(hit._Damage, test._Damage) << test._What;
        EXPECT_EQ(hit._Type, test._Type) << test._What;
    }
}

TEST_F(HitRulesTest, AccuracyAgainstEvasion)
{
    const auto landed = [](double acc, double eva) {
        int count = 0;
        for (int roll = 0; roll < 2000; ++roll)
            count += HitRules::RollLands(acc, eva);
        return count;
    };
    EXPECT_EQ(landed(1, 0), 2000);
    EXPECT_EQ(landed(0, 1), 0);
    EXPECT_EQ(landed(0, 0), 0);
    // The chance is accuracy over the sum of both, 300 / 400, so about 1500 of 2000 land. The
    // margin of 80 is some four standard deviations.
    EXPECT_NEAR(landed(300, 100), 1500, 80);
}

TEST_F(HitRulesTest, BossFactorsComeAfterTheCut)
{
    LoadTable<Boss>("plain,carp,n,Normal,30,1,1|1,1,0,3,4,2,2,160\ngame,carp,n,Slide,30,1,1|1,1,0,3,4,2,2,160");
    SetBaseStat(Stat::boss_dmg_inc, 150);
    // 7.5 keeps its fraction, because the boss factor is applied after damage was cut to a whole
    // number. The boss of type Slide takes no factor at all.
    EXPECT_EQ(HitRules::ScaleForBoss(5, Skill::BasicAttack, "plain"), 7.5);
    EXPECT_EQ(HitRules::ScaleForBoss(5, Skill::JumpStrike, "game"), 5);

    CatSkill::SetData(Skill::JumpStrikeBoost, 0, 1, 0);
    // The boost adds its own 50 percent to the boss bonus: 4 x 1.5 x 1.5 = 9. Other skills keep 4
    // x 1.5 = 6.
    EXPECT_EQ(HitRules::ScaleForBoss(4, Skill::JumpStrike, "plain"), 9);
    EXPECT_EQ(HitRules::ScaleForBoss(4, Skill::BasicAttack, "plain"), 6);
}

TEST_F(HitRulesTest, BitesHealingAndReelingGold)
{
    EXPECT_EQ(HitRules::GetBite(200, 25), 150);
    // The reduction stops at 90 percent, so a tenth of the bite always gets through.
    EXPECT_EQ(HitRules::GetBite(200, 95), 20);
    // Both skills heal 20 + 10 = 30, once as a percentage of 500 and once as a plain amount.
    EXPECT_EQ(HitRules::GetHealing(HealShare, 500), 150);
    EXPECT_EQ(HitRules::GetHealing(HealAmount, 500), 30);
    // Gold grows by a thousandth of the second argument, as in 1 + 5000 / 1000 = 6, but 500 still
    // yields 1. The total stops at ten million.
    EXPECT_EQ(HitRules::AddRillingGold(0, 500), 1);
    EXPECT_EQ(HitRules::AddRillingGold(1, 5000), 6);
    EXPECT_EQ(HitRules::AddRillingGold(1, 1e300), 10'000'000);
}

TEST_F(HitRulesTest, TheCatsHealthAndAttack)
{
    const struct {
        const char* _What;
        Stats _Cat;
        double _HealthShare, _MaxHP, _Damage;
    } cases[] = {
        {"each factor in percent",
         {{Stat::hp, 1000},
          {Stat::hp_per, 150},
          {Stat::hp_inc, 50},
          {Stat::atk, 80},
          {Stat::atk_per, 250},
          {Stat::atk_inc, 40}},
         0,
         750,
         80},
        {"a share of the health on top", {{Stat::hp, 1000}, {Stat::hp_per, 100}, {Stat::hp_inc, 100}}, 20, 1000, 200},
        {"a point of health at the least", {{Stat::hp, 1000}, {Stat::hp_per, -20}, {Stat::hp_inc, 100}}, 50, 1, 0.5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test._What);
        EXPECT_DOUBLE_EQ(HitRules::GetCatMaxHP(Cat(test._Cat)), test._MaxHP);
        EXPECT_DOUBLE_EQ(HitRules::GetCatDamage(Cat(test._Cat), test._HealthShare), test._Damage);
    }
}

TEST_F(HitRulesTest, ATimeStopHoldsTheClockAndLengthensTheRun)
{
    RunClock clock;
    // The clock sees the passing of time in Tick, so it has to run between Advance and the
    // reading.
    const auto shareAfter = [&clock](double seconds) {
        Advance(seconds);
        clock.Tick();
        return clock.GetShare();
    };
    clock.Start(40);
    EXPECT_EQ(shareAfter(10), 0.75);
    // The 10 seconds are added to the 30 that are left, but the share stands still while they
    // last. After 9 + 11 seconds, 10 of them have counted, and 20 of 40 are left.
    clock.TimeStop(10);
    EXPECT_EQ(clock.GetSecondsLeft(), 40);
    EXPECT_EQ(shareAfter(9), 0.75);
    EXPECT_EQ(shareAfter(11), 0.5);
    shareAfter(8);
    // With 12 seconds left the clock is not yet low, with 11 it is.
    EXPECT_FALSE(clock.IsLow());
    shareAfter(1);
    EXPECT_TRUE(clock.IsLow());
    EXPECT_FALSE(clock.IsOut());
    shareAfter(11);
    EXPECT_TRUE(clock.IsOut());
}

} // namespace
} // namespace wl
