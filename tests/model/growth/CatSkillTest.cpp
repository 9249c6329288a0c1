/*
 * Checks how copies of a skill are turned into levels, what owned skills add to the stats, and how
 * all levels together drive SkillTotal. That total exists in two forms: GetLV works it out from
 * the current enchants, while GetLevel and GetEXP read a stored track that grows as enchants are
 * added. SignInAgain loads a table again from what was saved, so the checks after it cover the
 * stored rows too.
 */
#include "model/growth/CatSkill.h"

#include "model/growth/SkillTotal.h"
#include "model/stage/Skill.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

class CatSkillTest : public SmallGameTest {
protected:
    CatSkillTest()
    {
        std::string skills;
        // CatSkill keys have their rows in Skill as well. The 40 is the highest level.
        for (int key : {101, 102, 103, 104})
            skills += std::to_string(key) + ",9,n,t,d,,etc,,0,40,0,3,1,1,1,,,,,0\n";
        LoadTable<Skill>(skills);
        // Each row ends with the value at level 0, the gain a level and the grade.
        LoadTable<CatSkill>("101,atk_inc,5,0.5,0\n102,hp_inc,7,1,2\n103,atk_inc,20,2,0\n104,atk_inc,99,9,6");
        LoadTable<SkillTotal>("1,10,skill_inc,0\n2,30,skill_inc,5\n3,60,skill_inc,10");
        Player::Reset();
    }
};

TEST_F(CatSkillTest, ThePriceRisesToItsCapAndTheBadgeFollowsIt)
{
    CatSkill::AddValue(101, 2);
    EXPECT_TRUE(CatSkill::GetRewardable(101));
    // Level 0 costs one copy, so one of two is left. That still pays at level 0 but not at level
    // 1, where the price is 2.
    CatSkill::UseValue(101, CatSkill::GetUpgradeCost(101));
    EXPECT_TRUE(CatSkill::GetUpgradable());
    CatSkill::AddEnchant(101, 1);
    EXPECT_FALSE(CatSkill::GetUpgradable());

    // The price is the level plus one and stops at 10, so ten copies are enough at level 12.
    CatSkill::SetData(101, 0, 10, 12);
    EXPECT_EQ(CatSkill::GetUpgradeCost(101), 10);
    EXPECT_TRUE(CatSkill::GetUpgradable(101));
    // At level 40 no number of copies helps.
    CatSkill::SetData(101, 0, 999, 40);
    EXPECT_FALSE(CatSkill::GetUpgradable(101));
}

TEST_F(CatSkillTest, OwnedSkillsGiveTheirBonusAndAreListedByGrade)
{
    for (int key : {103, 102, 101})
        CatSkill::AddValue(key, 1);
    CatSkill::AddEnchant(103, 3);
    SignInAgain("T_CatSkill");

    // 101 gives 5 at level 0 and 103 gives 20 + 3 x 2 = 26. 104 has the same stat but is not
    // owned, so it adds nothing.
    EXPECT_EQ(CatSkill::GetTakeStatUpValue(Stat::atk_inc), 5 + 26);
    // The highest grade comes first, then the lower key, whatever the order in which they were
    // gained.
    EXPECT_EQ(CatSkill::GetData(), (std::vector{102, 101, 103}));
}

TEST_F(CatSkillTest, EnchantingAllStopsAtTheCopiesOrTheTopAndKeepsTheRest)
{
    // One copy and then two pay for two levels; the third would take three.
    CatSkill::AddValue(101, 4);
    // One level below the top, where the price is 10: 999 - 10 leaves 989.
    CatSkill::SetData(102, 0, 999, 39);
    CatSkill::EnchantAll();
    EXPECT_EQ(CatSkill::GetEnchant(101), 2);
    EXPECT_EQ(CatSkill::GetValue(101), 1);
    EXPECT_EQ(CatSkill::GetEnchant(102), 40);
    EXPECT_EQ(CatSkill::GetValue(102), 989);
    EXPECT_FALSE(CatSkill::GetUpgradable());
}

TEST_F(CatSkillTest, TheTotalLevelComesFromTheSumOfEnchants)
{
    // The sum is split over two skills to show that neither counts alone: 9 is 4 + 5. A sum of 75
    // is past the last row and stays at level 3.
    for (const auto& [total, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {59, 3}, {75, 3}}) {
        CatSkill::SetData(101, 0, 0, total / 2);
        CatSkill::SetData(102, 0, 0, total - total / 2);
        EXPECT_EQ(SkillTotal::GetLV(), level) << total;
    }
}

TEST_F(CatSkillTest, TheStoredTrackGainsOneLevelAtATimeAndStopsWhenFull)
{
    // 8 + 35 = 43. Level 1 takes 10 and leaves 33, which would pay the 30 of level 2 too, but one
    // gain raises one level only.
    CatSkill::AddEnchant(101, 8);
    CatSkill::AddEnchant(102, 35);
    SignInAgain("T_SkillTotal");
    EXPECT_EQ(SkillTotal::GetLevel(), 2);
    EXPECT_EQ(SkillTotal::GetEXP(), 33);

    // 58 + 5 is cut to 60, because there is no level after 3.
    SkillTotal::SetValue(3, 58);
    SkillTotal::Add_EXP(5);
    EXPECT_EQ(SkillTotal::GetLevel(), 3);
    EXPECT_EQ(SkillTotal::GetEXP(), 60);
}

} // namespace
} // namespace wl
