/*
 * Checks how rows of the skill table become descriptions, passive bonuses, double shots and the
 * upgrade badge. The fixture loads a few skills with their enchant and price tables, then resets
 * the player. Tests raise levels, enchants or stones through the models and read the outcome back
 * from `Skill`.
 */
#include "model/stage/Skill.h"

#include "model/core/Item.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeSkill.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class SkillTest : public SmallGameTest {
protected:
    SkillTest()
    {
        // The seventh number after the value list is the growth per level: 2 for key 1001, 1.5 for
        // key 1002.
        LoadTable<Skill>(R"(
            1001,0,n,t,two,,attack,Atk_dmg|1|100|3|15|1,0.2,2,12,1,1,1,2,,,,,0
            1002,0,n,t,three,,buff,atk_inc|4|0|30,5,9,20,3,1,1,1.5,,,,,1
            2001,1,n,t,two,,debuff,Debuff_bind|1|1|0,0.1,9,20,1,1,1,0.5,,,,,0
            2002,1,n,t,two,,time,,3,9,40,3,1,1,0.25,,,,,0
            2003,1,n,t,two,,healing,Heal_hp_per|20,0,9,30,3,1,1,1,,,,,0
            3001,2,n,t,one,,summon,-|2,0,9,30,3,1,1,1.9,,,,,0
            3002,2,n,t,one,,passive,acc|2.5,0,9,0,3,1,1,1,,,,,3
            3003,2,n,t,one,,etc,,0,9,0,3,1,1,1,,,,,0
            101,9,n,t,one,,passive,acc|4,0,9,0,3,1,1,0.5,,,,,0
            304,9,n,t,one,,passive,None|0,0,9,0,3,1,1,25,,twin,,,0)");
        LoadTable<CatSkill>("101,atk_inc,0,0,0\n304,atk_inc,0,0,0");
        LoadTable<UpgradeSkill>("Item,0\nItem,10\nItem,20");
        Player::Reset();
    }
};

TEST_F(SkillTest, EachTypeDescribesItselfWithItsOwnNumbers)
{
    LoadTexts("one,{0}\ntwo,{0}/{1}\nthree,{0}/{1}/{2}");
    const struct {
        int key;
        const char *base, *levelled;
    } cases[] = {
        {1001, "100/12", "102/12"},
        {1002, "30/5/20", "31.5/5/20"},
        {2001, "0.1/20", "0.6/20"},
        {2002, "3/40", "3.25/40"},
        {2003, "20/30", "21/30"},
        {3001, "2", "3"},
        {3002, "2.5", "3.5"},
        {3003, "", ""},
        {101, "4", "4"},
    };
    // Growth goes to a different number by type: the debuff 2001 turns 0.1 into 0.6, the healing
    // 2003 turns 20 into 21. A summon is cut to a whole number, 2 + 1.9 giving 3. Key 101 stays at
    // 4, as it grows by enchant.
    for (const auto& [key, base, levelled] : cases) {
        EXPECT_EQ(Skill::GetDesc(key, false), base) << key;
        EXPECT_EQ(Skill::GetDesc(key, true), levelled) << key;
    }
    EXPECT_EQ(Skill::GetAttackAttribute(1001), Attribute::Fire);
    EXPECT_EQ(Skill::GetAttackHit(1001), 3);
    EXPECT_EQ(Skill::GetAttackPen(1001), 15);
    EXPECT_EQ(Skill::GetBuffCnt(1002), 4);
}

TEST_F(SkillTest, AValueListThatItsTypeCannotReadIsRefused)
{
    // The rest of the row is well formed, so the value list alone makes the load throw.
    for (std::string values : {"attack,Atk_dmg|1|100|3|15", "buff,luck|4|0|30", "healing,Heal_hp|2.5", "passive,acc|"})
        EXPECT_THROW(LoadTable<Skill>("1,9,n,t,d,," + values + ",0,9,0,3,1,1,1,,,,,0"), Error) << values;
}

TEST_F(SkillTest, PassivesCountUnownedAndGrowByLevelOrByEnchant)
{
    EXPECT_EQ(Skill::GetPassiveValue(Stat::acc), 3.5 + 4);
    // The starting level already counts one step, 2.5 + 1; three more make 6.5, which must outlast
    // the new sign-in. Key 101 gets 4 + 2 x 0.5 = 5 from its enchants.
    Skill::AddLV(3002, 3);
    SignInAgain("T_Skill");
    CatSkill::AddEnchant(101, 2);
    EXPECT_EQ(Skill::GetPassiveValue(Stat::acc), 6.5 + 5);
    EXPECT_EQ(Skill::GetSkillLevelUp(), 3);
    EXPECT_THROW(Skill::SetValue(77, 5), Error);
}

TEST_F(SkillTest, MultiShotIsAPercentChanceAndShowsItself)
{
    Tracked scene;
    int shown = 0;
    Skill::_OnMultiShot.Connect(scene, [&](const std::string& effect) { shown += effect == "twin"; });
    const auto countDoubles = [] {
        int doubles = 0;
        for (int landing = 0; landing < 4000; ++landing)
            doubles += Skill::CheckMultiShot();
        return doubles;
    };

    EXPECT_EQ(countDoubles(), 0);
    // An enchant adds 25 percent to a base of 0; the three added later make four, so that round
    // doubles without fail.
    CatSkill::AddEnchant(Skill::MultiShot, 1);
    const int quarter = countDoubles();
    EXPECT_NEAR(quarter, 1000, 100);
    EXPECT_EQ(shown, quarter);
    CatSkill::AddEnchant(Skill::MultiShot, 3);
    EXPECT_EQ(countDoubles(), 4000);
}

TEST_F(SkillTest, TheBadgeNeedsAnOpenSkillAndMoreStonesThanItsPrice)
{
    Item::SetValue(Item::FireStone, 11);
    EXPECT_FALSE(Skill::GetUpgradeable(ColleagueType::Fire));
    ColleagueType::AddLV(ColleagueType::Fire, 1);
    EXPECT_TRUE(Skill::GetUpgradeable(ColleagueType::Fire));

    // The price is 10, and holding exactly that is not enough.
    Item::SetValue(Item::FireStone, 10);
    EXPECT_FALSE(Skill::GetUpgradeable(ColleagueType::Fire));

    // With 999 stones the price is no bar, so the refusal comes from the skill's level until the
    // colleague transcends.
    Item::SetValue(Item::FireStone, 999);
    Skill::AddLV(1001, 1);
    EXPECT_FALSE(Skill::GetUpgradeable(ColleagueType::Fire));
    ColleagueType::AddTranscendence(ColleagueType::Fire);
    EXPECT_TRUE(Skill::GetUpgradeable(ColleagueType::Fire));
}

} // namespace
} // namespace wl
