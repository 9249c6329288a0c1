/*
 * Checks what growth upgrades cost, when they are refused and what they change, from gold levels
 * to colleague abilities. The fixture loads small tables, so each price can be worked out by hand.
 * A typical test sets balances and levels, calls a rule through Refusal to compare its toast, then
 * reads back what was charged. State lives behind static calls, so the lines of a test depend on
 * the balances and levels that earlier ones left.
 */
#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/Cost.h"
#include "model/core/Item.h"
#include "model/core/Notice.h"
#include "model/core/PrefsMgr.h"
#include "model/growth/AbilityRoll.h"
#include "model/growth/CatLevel.h"
#include "model/growth/ColleagueAbility.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/EXP.h"
#include "model/growth/LevelPoints.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeSTR.h"
#include "model/growth/UpgradeSkill.h"
#include "model/growth/UpgradeStatus.h"
#include "model/online/Advertise.h"
#include "model/stage/Buff.h"
#include "model/stage/Skill.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

constexpr int Fire = ColleagueType::Fire;

class GrowthRulesTest : public SmallGameTest {
protected:
    GrowthRulesTest()
    {
        LoadTable<Config>(R"(
            Overcome_Correction,5,0
            AbilityTime,3600,0
            Colleague_CountLimit,2,0
            Cost_PointReset,200,0
            Unlock_CatSkillSlot,15,60)");
        // The column holding "short" is the toast given when such a balance is too small, and 1e15
        // is a maximum that no balance here reaches. 4001 is added by hand because the loop ends
        // at LandStone.
        std::string items = "4001,icon,name,desc,cost,short,1e15,None\n";
        for (int key = 0; key <= Item::LandStone; ++key)
            items += fmt::format("{},icon,name,desc,cost,short,1e15,None\n", key);
        LoadTable<Item>(items);
        LoadTable<EXP>("10\n20\n30\n40\n50");
        LoadTable<Cost>("7,Item,16,10");
        // This pool and the next offer acc alone, so a roll has a certain outcome: a line showing
        // acc was rolled, and one showing pen was kept.
        LoadTable<ColleagueAbility>("acc,1,5");
        LoadTable<PromotionStat>("acc,1,5");
        LoadTable<UpgradeSkill>("Item,0\nItem,7\nItem,9");
        std::string skills;
        for (const auto& [key, unlock] : {std::pair(1001, 0), {1002, 0}, {1003, 1}})
            skills +=
                fmt::format("{},0,name,icon,desc,,attack,Atk_dmg|1|240|1|0|1,0,2,10,4,4,2,10,,,,,{}\n", key, unlock);
        LoadTable<Skill>(skills);
        Player::Reset();
        Notice::_OnToast.Connect(_Listener, [this](const std::string& text) { _Toast = text; });
    }

    /// The toast that a rule refused with.
    std::string Refusal(bool done) { return done ? "no refusal" : std::exchange(_Toast, ""); }

    static void SetMaterials(double material, double stones)
    {
        Item::SetValue(Item::ColleagueMaterial, material);
        Item::SetValue(Item::FireStone, stones);
    }

    Tracked _Listener;
    // Refusal empties this as it reads it, so one toast cannot satisfy two checks.
    std::string _Toast;
};

// Upgrade returns the number of levels bought, and 0 counts as a refusal. The setting asks for 20
// levels, but from level 1 the limit of 3 leaves two, priced 20 and 23. With 42 gold nothing is
// bought, not even the first of them.
TEST_F(GrowthRulesTest, AGoldStepStopsAtTheLimitAndTheLockHolds)
{
    LoadTable<UpgradeStatus>("atk,2,3\ncri_chan,1,5\ncriEx_dmg,1,5");
    PrefsMgr::SetGrowValue(20);
    Accumulate::SetData(Stat::atk, 1, false);

    Item::SetValue(Item::Gold, 42);
    EXPECT_EQ(Refusal(UpgradeStatus::Upgrade(Stat::atk)), "short");
    Item::SetValue(Item::Gold, 20 + 23);
    EXPECT_EQ(UpgradeStatus::Upgrade(Stat::atk), 2);
    EXPECT_EQ(Item::GetValue(Item::Gold), 0);
    EXPECT_EQ(Refusal(UpgradeStatus::Upgrade(Stat::atk)), "UI_inventory_msg_08");

    // Gold is plentiful now, yet criEx_dmg buys nothing until cri_chan has reached its limit of 5,
    // so the order of these calls matters.
    Item::SetValue(Item::Gold, 1e9);
    EXPECT_EQ(UpgradeStatus::Upgrade(Stat::criEx_dmg), 0);
    EXPECT_EQ(UpgradeStatus::Upgrade(Stat::cri_chan), 5);
    EXPECT_EQ(UpgradeStatus::Upgrade(Stat::criEx_dmg), 5);
}

TEST_F(GrowthRulesTest, LevelsGrantPointsUpToTheLastLevel)
{
    Accumulate::SetData(Stat::Cat_LevelUp, 2, false);
    Item::SetValue(Item::Exp, 30 + 39);
    EXPECT_TRUE(CatLevel::LevelUp());
    EXPECT_EQ(Refusal(CatLevel::LevelUp()), "short");
    Item::SetValue(Item::Exp, 40);
    EXPECT_TRUE(CatLevel::LevelUp());
    // Five EXP rows make level 4 the last one, and the cap is reported even though the balance is
    // empty too.
    EXPECT_EQ(Refusal(CatLevel::LevelUp()), "UI_colleague_msg_01");
    EXPECT_EQ(Item::GetValue(Item::LevelPoint), 6);
}

TEST_F(GrowthRulesTest, AResetRefundsOnePointALevelAndChargesOnce)
{
    LoadTable<UpgradeSTR>("0,0,0,Item,4,2\n1,1,1,Item,4,2\n2,2,2,Item,4,2");
    Item::SetValue(Item::Dia, 399);
    EXPECT_EQ(Refusal(LevelPoints::Reset()), "LevelPoint_Reset_Msg");

    Item::SetValue(Item::LevelPoint, 6);
    EXPECT_TRUE(LevelPoints::Upgrade(Stat::STR));
    EXPECT_TRUE(LevelPoints::Upgrade(Stat::STR));
    EXPECT_EQ(Refusal(LevelPoints::Upgrade(Stat::STR)), "UI_inventory_msg_08");
    Accumulate::SetData(Stat::VIT, 1, false);

    EXPECT_TRUE(LevelPoints::Reset());
    // The refund counts levels, not points paid: two of STR and one of VIT give 3 on top of the 2
    // left. Dia drops from 399 by 200, so the refused reset at the start took nothing.
    EXPECT_EQ(Item::GetValue(Item::LevelPoint), 2 + 3);
    EXPECT_EQ(Item::GetValue(Item::Dia), 199);
    EXPECT_EQ(Accumulate::GetData(Stat::LevelPoint_Use), 0);

    EXPECT_TRUE(LevelPoints::Upgrade(Stat::STR));
    EXPECT_EQ(Refusal(LevelPoints::Reset()), "short");
    EXPECT_EQ(Accumulate::GetData(Stat::STR), 1);
}

TEST_F(GrowthRulesTest, OnlyTheNextTierCanBeChallenged)
{
    // From tier 1 only tier 2 qualifies, neither the current tier nor one further up.
    Player::SetTier(1, false);
    EXPECT_FALSE(Tier::PrepareChallenge(1));
    EXPECT_FALSE(Tier::PrepareChallenge(3));
    EXPECT_TRUE(Tier::PrepareChallenge(2));
    EXPECT_EQ(Player::GetNextStage(), 2);
    Player::SetTier(3, false);
    EXPECT_FALSE(Tier::PrepareChallenge(4));
}

TEST_F(GrowthRulesTest, ARerollSparesLockedLinesAndChargesForThem)
{
    Player::SetTier(2, false);
    PromotionStat::SetPromotionStat(0, 0, Stat::pen, 7);
    PromotionStat::SetPromotionStat(0, 2, Stat::pen, 8);
    for (int line = 0; line < Tier::GetCnt(); ++line)
        PromotionStat::ToggleLock(0, line);

    Item::SetValue(Item::MagicCube, 89);
    EXPECT_EQ(Refusal(PromotionStat::Reroll(0)), "short");
    Item::SetValue(Item::MagicCube, 90);
    EXPECT_TRUE(PromotionStat::Reroll(0));
    EXPECT_EQ(Item::GetValue(Item::MagicCube), 0);
    EXPECT_EQ(PromotionStat::GetPromotionStatValue(0, Stat::pen), 15);
    EXPECT_EQ(PromotionStat::GetStat(0, 1), Stat::acc);
    EXPECT_EQ(PromotionStat::GetStat(0, 3), Stat::None);

    PromotionStat::ToggleLock(0, 1);
    Item::SetValue(Item::MagicCube, 1000);
    EXPECT_FALSE(PromotionStat::Reroll(0));
}

TEST_F(GrowthRulesTest, NothingCanBeDoneForAColleagueBeforeItsRescue)
{
    SetMaterials(1000, 1000);
    EXPECT_EQ(Refusal(ColleagueGrowth::LevelUp(Fire)), "Colleague_NotRescued");
    EXPECT_EQ(Refusal(ColleagueGrowth::Fill(Fire)), "Colleague_NotRescued");
    EXPECT_EQ(Refusal(AbilityRoll::RollPaid(Fire)), "Colleague_NotRescued");
    EXPECT_EQ(Refusal(ColleagueSkill::LevelUp(1001)), "Colleague_NotRescued");
    EXPECT_EQ(Refusal(ColleagueSkill::FindSlot(1001).has_value()), "UI_colleague_msg_04");
    EXPECT_TRUE(QueuedPaths().empty());

    Player::SetStage(2, false);
    EXPECT_FALSE(ColleagueGrowth::PrepareRescue(Fire));
    Player::SetStage(3, false);
    EXPECT_TRUE(ColleagueGrowth::PrepareRescue(Fire));
}

TEST_F(GrowthRulesTest, AColleagueLevelTakesBothMaterialsUpToTheCap)
{
    // At level 4 the step costs 40 material and 4 stones. Both are then at 0, yet the next call
    // reports the cap, so the cap comes before the balances.
    ColleagueType::AddLV(Fire, 4);
    SetMaterials(40, 3);
    EXPECT_EQ(Refusal(ColleagueGrowth::LevelUp(Fire)), "NotEnoughElement");
    SetMaterials(40, 4);
    EXPECT_TRUE(ColleagueGrowth::LevelUp(Fire));
    EXPECT_EQ(Item::GetValue(Item::ColleagueMaterial) + Item::GetValue(Item::FireStone), 0);
    EXPECT_EQ(Refusal(ColleagueGrowth::LevelUp(Fire)), "UI_colleague_msg_01");
}

TEST_F(GrowthRulesTest, TheFillChargesTheMissingShareAndNeverLowersThePotential)
{
    ColleagueType::AddLV(Fire, 1);
    // The missing quarter costs 12.5 material and 5 stones. The balances further down show that
    // charge once, because the refused Fill at 101 takes nothing and leaves the potential alone.
    ColleagueType::SetPotential(Fire, 75);
    SetMaterials(100, 100);
    EXPECT_EQ(Refusal(ColleagueGrowth::PrepareTranscendence(Fire)), "UI_colleague_msg_03");
    EXPECT_TRUE(ColleagueGrowth::Fill(Fire));
    EXPECT_EQ(ColleagueType::GetPotential(Fire), 100);

    ColleagueType::AddPotential(Fire);
    EXPECT_EQ(Refusal(ColleagueGrowth::Fill(Fire)), "UI_colleague_msg_11");
    EXPECT_EQ(ColleagueType::GetPotential(Fire), 101);
    EXPECT_EQ(Item::GetValue(Item::ColleagueMaterial), 87.5);
    EXPECT_EQ(Item::GetValue(Item::FireStone), 95);

    EXPECT_TRUE(ColleagueGrowth::PrepareTranscendence(Fire));
    EXPECT_EQ(Player::GetNextStage(), 1);
    ColleagueType::AddTranscendence(Fire);
    EXPECT_EQ(Refusal(ColleagueGrowth::Fill(Fire)), "UI_colleague_msg_02");
}

TEST_F(GrowthRulesTest, ASkillTakesTheMainSlotAndThenAnOpenExtraOne)
{
    ColleagueType::AddLV(Fire, 1);
    // The main slot is number 0, so success has to be read with has_value and not from the number.
    EXPECT_EQ(ColleagueSkill::FindSlot(1001), 0);
    Player::SetSkill(0, 0, 1001, false);
    EXPECT_EQ(Refusal(ColleagueSkill::FindSlot(1001).has_value()), "UI_colleague_msg_15");
    EXPECT_EQ(Refusal(ColleagueSkill::FindSlot(1002).has_value()), "UI_colleague_msg_14");
    ColleagueType::SetExtend(Fire, 1);
    EXPECT_EQ(ColleagueSkill::FindSlot(1002), 4);
    EXPECT_EQ(Refusal(ColleagueSkill::FindSlot(1003).has_value()), "UI_colleague_msg_04");

    // 1003 is tried first: its refusal must leave the stones that 1001 needs.
    SetMaterials(0, 7);
    EXPECT_FALSE(ColleagueSkill::LevelUp(1003));
    EXPECT_TRUE(ColleagueSkill::LevelUp(1001));
    EXPECT_EQ(Refusal(ColleagueSkill::LevelUp(1001)), "UI_colleague_msg_06");
    EXPECT_EQ(Refusal(ColleagueSkill::LevelUp(1002)), "UI_colleague_msg_05");
}

TEST_F(GrowthRulesTest, ThePriceOfARollDoublesUpToItsLimit)
{
    ColleagueType::AddLV(Fire, 1);
    SetMaterials(10 + 20 + 40 + 40, 0);
    for (int roll = 0; roll < 4; ++roll)
        EXPECT_TRUE(AbilityRoll::RollPaid(Fire));
    EXPECT_EQ(Item::GetValue(Item::ColleagueMaterial), 0);
    EXPECT_EQ(Refusal(AbilityRoll::RollPaid(Fire)), "short");
    EXPECT_EQ(ColleagueType::GetAbility(Fire, 0)._Type, Stat::acc);
    EXPECT_EQ(ColleagueType::GetAbility(Fire, 1)._Type, Stat::None);
}

TEST_F(GrowthRulesTest, OnlyLiveLinesAreWorthAWarningOrAnExtension)
{
    Item::SetValue(Item::AbilityExtension, 3);
    ColleagueType::SetAbilityTime(Fire);
    // 4.5 is 90 percent of the pool's maximum of 5 and not yet strong. After the extension the
    // strong line is still there, but GetLoss reports the extended time ahead of it.
    ColleagueType::SetAbility(Fire, 1, {Stat::acc, 4.5});
    EXPECT_EQ(AbilityRoll::GetLoss(Fire), AbilityRoll::Loss::Nothing);
    ColleagueType::SetAbility(Fire, 1, {Stat::acc, 5});
    EXPECT_EQ(AbilityRoll::GetLoss(Fire), AbilityRoll::Loss::StrongLine);
    EXPECT_TRUE(AbilityRoll::Extend(Fire, 2));
    EXPECT_EQ(AbilityRoll::GetLoss(Fire), AbilityRoll::Loss::ExtendedTime);

    // One day, two AbilityTime spans of 3600 and one second make 93601 seconds, by which the lines
    // have expired. The refused extension takes no item, so 3 - 2 = 1 remains.
    Advance(86400 + 2 * 3600 + 1);
    EXPECT_EQ(AbilityRoll::GetLoss(Fire), AbilityRoll::Loss::Nothing);
    EXPECT_EQ(Refusal(AbilityRoll::Extend(Fire, 1)), "Ability_expired");
    EXPECT_EQ(Item::GetValue(Item::AbilityExtension), 1);
}

TEST_F(GrowthRulesTest, TheSecondLineOpensOnceItsPriceIsPaid)
{
    int opened = 0;
    // The counter tells a finished purchase from an accepted request, since OpenSecondLine can
    // return true without having run the callback.
    const Action count = [&] { ++opened; };
    EXPECT_EQ(Refusal(AbilityRoll::OpenSecondLine(Fire, count)), "Colleague_NotRescued");
    ColleagueType::AddLV(Fire, 1);
    Item::SetValue(Item::Dia, 299);
    EXPECT_EQ(Refusal(AbilityRoll::OpenSecondLine(Fire, count)), "short");
    Item::SetValue(Item::Dia, 300);
    EXPECT_TRUE(AbilityRoll::OpenSecondLine(Fire, count));
    EXPECT_EQ(Item::GetValue(Item::Dia), 0);
    EXPECT_EQ(ColleagueType::GetAbilityExtend(Fire), 1);
    EXPECT_EQ(opened, 1);

    // A video as the price opens nothing until it has been watched, and here none is ready.
    LoadTable<Advertise>("3,2,90");
    LoadTable<Buff>("1000,a,a,name,None,0,None,0,0,0,");
    std::string colleagues;
    for (int key = 0; key < ColleagueType::Count; ++key)
        colleagues += fmt::format("{},0,None,10,2,None,5,0.5,0,0,1,3,30,Item,1,500,1,AD,3,1,1,2,3,4,17,0\n", key);
    LoadTable<ColleagueType>(colleagues);
    Player::Reset();
    ColleagueType::AddLV(Fire, 1);
    EXPECT_TRUE(AbilityRoll::OpenSecondLine(Fire, count));
    EXPECT_EQ(ColleagueType::GetAbilityExtend(Fire), 0);
    EXPECT_EQ(opened, 1);

    ColleagueType::AddTranscendence(Fire);
    EXPECT_EQ(ColleagueType::GetAbilityExtend(Fire), 1);
}

} // namespace
} // namespace wl
