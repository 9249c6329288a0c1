/*
 * Tests the sums of a player's stats, the combat power drawn from them, and how the player's rows
 * load, reset and are written. The fixture fills small tables and then resets the player, so that
 * totals can be compared to the digit. A stat is summed once and kept until a write, while power
 * waits for SetPower or Settle. The bool at the end of setters such as SetTier and SetChapterNow
 * is true for what the player does and false for a change that is not written.
 */
#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/Guide.h"
#include "model/core/PowerFactor.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "model/equipment/ZodiacGradeEx.h"
#include "model/growth/CatSkill.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/SkillTotal.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeSTR.h"
#include "model/growth/UpgradeStatus.h"
#include "model/online/AttributionMgr.h"
#include "model/stage/Buff.h"
#include "model/stage/Skill.h"
#include "sdk/local/LocalAttribution.h"
#include "tests/model/core/CoreFixture.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

/// Tables in which every source of a stat has a size of its own, so that a total shows which were counted.
class PlayerTest : public CoreTest {
protected:
    PlayerTest()
    {
        // The base skin gives 50 to whatever stat is asked of it, so 50 is part of many of the
        // totals below.
        LoadTable<Skin>(SkinRowText(Skin::BaseSkin, Skin::Permanent, [](int) { return 50; }));
        LoadTable<FishingRodSkin>("0,n,d,t,m,0,atk,0.5,None,0");
        LoadTable<Buff>("1,a,a,n,atk,3,None,0,1200,4,\n1000,a,a,n,None,0,None,0,0,0,");
        LoadTable<Guide>("Skill_Equip,info,2,Item,2,10,0");
        LoadTable<Config>(
            "Max_GoldMine,3,0\nUnlock_CatSkillSlot,50,90\nPromotion_FishingRod,5,0\nPromotion_Artifact,5,0\n"
            "Promotion_Guardian,5,0\nMax_CatSkill,2,9\nChatboard_Zodiac,9,0");
        LoadTable<UpgradeSTR>("0,0,0,Item,4,1\n300,0,0,Item,4,1");
        LoadTable<UpgradeStatus>("atk,2000,100\nhp,0,100");
        LoadTable<Tier>("0,n,t,0,0,i\n1,n,t,700,0,i");
        LoadTable<SkillTotal>("1,6,skill_inc,0\n2,15,skill_inc,10");
        LoadTable<Skill>("1001,0,n,i,d,,etc,None,0,1,0,0,0,0,0,,,,,0");
        LoadTable<FishingRod>("n,d,t,40,1,20,1,3,0,1,Item,9,2,2,10,1,5,1,5,5,20,0.5,2");
        LoadTable<Artifact>(R"(n,d,t,atk_per,0,0,0,1,atk_per,0,0
                               n,d,t,atk_per,100,0,20,1,atk_per,2000,0
                               n,d,t,hp,7,0,20,1,hp,0,0)");
        LoadTable<Guardian>("1,n,d,t,8000,0,50,1,90000,0");
        LoadTable<Zodiac>("1,n,d,t,0,pen,5,atk,50000,cri_dmg,10,eva,15,acc,20,0");
        LoadTable<ZodiacBaseStat>("1,atk,600000,0\n1,atk,700000,0");
        LoadTable<ZodiacGradeEx>("0,10,1,0,0,1,0,2\n1,20,3,0,0,1,1,2");
        LoadColleagues();
        Player::Reset();
    }

    static WireRow PlayerRow() { return ServerTable::Get("T_Player").GetDescription()._Rows().front(); }
};

TEST_F(PlayerTest, AttackSumsItsSources)
{
    Buff::AddValue(1);
    Accumulate::AddData(Stat::STR, 1);
    Accumulate::AddData(Stat::atk, 2);
    // The upgrades give 4300; the other 53.5 is 50 from the skin, 3 from the buff and 0.5 from the
    // rod skin, so a source left out or counted twice shows in the digits.
    EXPECT_EQ(Player::GetStat(Stat::atk), 4353.5);

    // A piece of grade 3 opens its first two lines.
    Player::SetZodiacSlot(0, Zodiac::AddData(1, 1, 0, false));
    Player::SetZodiacGradeStat();
    // The piece adds 750,000: 700,000 from its base row and 50,000 from its atk line.
    EXPECT_EQ(Player::GetStat(Stat::atk), 754'353.5);
    EXPECT_EQ(Player::GetZodiacGradeStatCnt(), 2);
    EXPECT_EQ(Player::GetZodiacGradeStatType(1), Stat::pen);

    Player::SetZodiacSlot(4, Zodiac::AddData(1, 0, 0, false));
    // A piece in slot 4 counts toward hp, so the attack sum is still that of the piece in slot 0.
    EXPECT_EQ(Player::GetZodiacAtkStat(), 700'000);
    EXPECT_EQ(Player::GetZodiacHpStat(), 10 * 6001);
}

TEST_F(PlayerTest, MultipliersAndElementsSumTheirSources)
{
    FishingRod::AddValue(0, 1);
    Artifact::AddValue(1, 1);
    Player::SetArtifactSlot(0, 2, 1);
    // Artifact 2 goes into tab 1 while tab 0 is in use, so its hp of 7 must not count.
    Player::SetArtifactSlot(1, 0, 2);
    Player::SetArtifactStat();
    // The skin's atk_wp_inc of 50 lets half of the rod's 40 count.
    EXPECT_EQ(Player::GetStat(Stat::atk_per), 50 + 3 + 100 + 2000 + 20);
    EXPECT_EQ(Player::GetArtifactStatValue(Stat::hp), 0);

    Player::SetTier(1, false);
    Guardian::AddValue(1, 1);
    Player::SetGuardian(0, 1, false);
    // Tier 1 gives 700, the guardian 8000 in its slot and 90,000 for being owned, and the skin 50.
    EXPECT_EQ(Player::GetStat(Stat::atk_inc), 98'750);
    EXPECT_EQ(Player::GetStat(Stat::hp_inc), 98'750);

    ColleagueType::AddLV(ColleagueType::Wind, 1);
    // Wind is colleague 2, so it adds 200 damage and 2000 material to the skin's 50, while land
    // has the 50 alone.
    EXPECT_EQ(Player::GetStat(Stat::dmg_wind_inc), 250);
    EXPECT_EQ(Player::GetStat(Stat::mat_wind_inc), 2050);
    EXPECT_EQ(Player::GetStat(Stat::mat_land_inc), 50);
    EXPECT_EQ(Accumulate::GetData(Stat::Rescue_Wind), 1);
    EXPECT_EQ(Accumulate::GetData(Stat::Rescue_Land), 0);
}

TEST_F(PlayerTest, AKeptStatLastsUntilAWriteAndTheCheckStopsAtOneLeftStale)
{
    // This read makes the kept sum that the guardian's write must then drop; without it the next
    // check would pass on a sum made fresh.
    const double bare = Player::GetStat(Stat::atk_inc);
    Guardian::AddValue(1, 1);
    EXPECT_EQ(Player::GetStat(Stat::atk_inc), bare + 90'000);
    // A source changed with no write, as only a load may, leaves the kept sum behind its sources.
    EXPECT_DEATH(
        {
            Player::SetTier(1, false);
            Player::GetStat(Stat::atk_inc);
        },
        "");
}

TEST_F(PlayerTest, PowerCountsTheWholeRodAndIsToastedOnlyWhenItChanges)
{
    LoadTable<PowerFactor>("hp,0.5\natk_per,2");
    std::vector<std::pair<double, double>> toasts;
    Notice::_OnPowerToast.Connect(*this, [&](double power, double change) { toasts.emplace_back(power, change); });
    PowerFactor::SetPower();
    PowerFactor::SetPower();
    // hp gives 0.5 * 50 = 25. The stat atk_per holds 50 from the skin and 20 from the rod, the
    // half that counts; power adds the other 20.
    EXPECT_EQ(PowerFactor::GetPower(), 25 + 2 * (70 + 20));

    // The answer takes the place of the 70 in atk_per, so power falls from 205 to 25 + 2 * (60 +
    // 20) = 185. The two calls before this leave no toast: neither the first power nor an
    // unchanged one is shown.
    PowerFactor::_CatStat.Answer(*this, [](Stat) { return 60.0; });
    PowerFactor::SetPower();
    EXPECT_EQ(toasts, (std::vector<std::pair<double, double>>{{185, -20}}));

    // A change of less than a unit, which would read "(+0)", is kept without a toast; the next whole one shows.
    PowerFactor::_CatStat.Answer(*this, [](Stat) { return 60.2; });
    PowerFactor::SetPower();
    EXPECT_DOUBLE_EQ(PowerFactor::GetPower(), 185.4);
    EXPECT_EQ(toasts.size(), 1u);
    PowerFactor::_CatStat.Answer(*this, [](Stat) { return 61.0; });
    PowerFactor::SetPower();
    ASSERT_EQ(toasts.size(), 2u);
    // The change is measured from the kept 185.4 and not from the last power toasted: 187 - 185.4
    // = 1.6.
    EXPECT_NEAR(toasts.back().second, 1.6, 1e-9);
}

/// Counts what combat power says, and to whom.
class PowerTest : public PlayerTest {
protected:
    PowerTest()
    {
        LoadTable<PowerFactor>("atk,1");
        Notice::_OnPowerToast.Connect(*this,
                                      [this](double power, double change) { _Toasts.emplace_back(power, change); });
        PowerFactor::AddListener(PowerFactor::ChangeKey, *this, &PowerTest::Announced);
        // A listener can run as it is added, so the count starts over after the subscription.
        _Announced = 0;
    }

    void Announced() { ++_Announced; }

    // Hides the list of texts of the same name in CoreTest; these are pairs of power and change.
    std::vector<std::pair<double, double>> _Toasts;
    int _Announced = 0;
};

TEST_F(PowerTest, AChangedSourceIsComputedOnceAtTheFramesEndAndAnnouncedOnlyIfThePowerMoved)
{
    // Until the stage screen first computes it, nothing is kept up to date.
    Accumulate::AddData(Stat::atk, 1);
    PowerFactor::Settle();
    EXPECT_EQ(PowerFactor::GetPower(), 0);

    PowerFactor::SetPower();
    const double before = PowerFactor::GetPower();
    EXPECT_GT(before, 0);
    Accumulate::AddData(Stat::atk, 1);
    Accumulate::AddData(Stat::atk, 1);
    // The changes wait: the old power is read until Settle, which handles both at once, and a
    // second Settle finds nothing to do.
    EXPECT_EQ(PowerFactor::GetPower(), before);
    PowerFactor::Settle();
    PowerFactor::Settle();
    const double after = PowerFactor::GetPower();
    EXPECT_GT(after, before);
    EXPECT_EQ(_Toasts, (std::vector<std::pair<double, double>>{{after, after - before}}));
    // One comes from SetPower and one from the first Settle, so the first power is announced
    // although it is not toasted.
    EXPECT_EQ(_Announced, 2);

    // A counter that no stat is summed from leaves the power, and everyone who shows it, alone.
    Accumulate::AddData(Stat::PlayTime, 1);
    PowerFactor::Settle();
    EXPECT_EQ(_Announced, 2);
}

TEST_F(PowerTest, AHoldKeepsThePowerAsShownUntilItEnds)
{
    PowerFactor::SetPower();
    const double before = PowerFactor::GetPower();
    {
        // Settle leaves the power alone while this object lives, and the change stays pending for
        // the first Settle after the scope.
        const PowerFactor::Hold hold;
        Accumulate::AddData(Stat::atk, 1);
        PowerFactor::Settle();
        EXPECT_EQ(PowerFactor::GetPower(), before);
    }
    PowerFactor::Settle();
    EXPECT_GT(PowerFactor::GetPower(), before);
    EXPECT_EQ(_Toasts.size(), 1);
}

TEST_F(PlayerTest, EveryColumnIsLoadedSilentlyAndAResetForgetsThemAll)
{
    const WireRow fresh = PlayerRow();
    WireRow stored{{"IDX", "42"}, {"Name", "Miso"}};
    int value = 2;
    // Running numbers from 3 give the columns values of their own, so two that were swapped would
    // show. Tier is 1 since the table of tiers ends there.
    for (const auto& [column, unused] : fresh.GetJson().Members())
        stored.Set(column, column == "Tier" || column == "PromotionPreset" ? 1 : ++value);
    LoadHome("T_Player", {stored});
    LoadHome("T_SkillPreset", {{{"SkillPreset", 1}, {"SkillNum", 7}, {"SkillKey", 1001}}});
    LoadHome("T_CatSkillSlot", {{{"CatSkillSlot", 1}, {"SkillKey", 0}, {"Extend", 1}}});
    SkillTotal::SetValue(2, 9);
    EXPECT_TRUE(QueuedPaths().empty());
    EXPECT_EQ(Player::GetSkill(1, 7), 1001);
    EXPECT_EQ(Player::GetCatSkillExtend(1), 1);
    const WireRow loaded = PlayerRow();
    for (const auto& [column, held] : loaded.GetJson().Members())
        EXPECT_EQ(held.AsString(), stored.Text(column)) << column;

    Player::Reset();
    const WireRow reset = PlayerRow();
    for (const auto& [column, held] : reset.GetJson().Members())
        EXPECT_EQ(held.AsString(), "0") << column;
    EXPECT_EQ(Player::GetCatSkillExtend(1), 0);
    EXPECT_EQ(SkillTotal::GetEXP(), 0);
}

TEST_F(PlayerTest, OnlyWhatThePlayerDoesCountsForTheGuideOrSendsAMilestone)
{
    LocalAttribution attribution;
    std::vector<std::string> events;
    attribution.Start({._Log = [&](const std::string& line) { events.push_back(line); }});
    events.clear();
    AttributionMgr::UseSdk(&attribution);

    WireRow stored = PlayerRow();
    stored.Set("IDX", "42");
    stored.Set("Name", "Miso");
    stored.Set("Tier", 1);
    stored.Set("GuideValue", 1);
    LoadHome("T_Player", {stored});
    LoadHome("T_SkillPreset", {{{"SkillPreset", 0}, {"SkillNum", 0}, {"SkillKey", 1001}}});
    LoadHome("T_CatSkillSlot", {{{"CatSkillSlot", 0}, {"SkillKey", 0}, {"Extend", 0}}});
    EXPECT_EQ(Player::GetGuideValue(), 1);
    EXPECT_THAT(events, testing::IsEmpty());

    Player::SetSkill(0, 1, 1001, true);
    EXPECT_EQ(Player::GetGuideValue(), 2);
    Player::SetTier(1, true);
    Player::AddGuideLV(1);
    Player::AddGuideLV(1);
    // The tier is sent though it was 1 already, and a guide event names the level that was
    // finished: going from 0 to 1 sends gde000.
    EXPECT_THAT(events, testing::ElementsAre("tir001", "gde000", "gde001"));
    // The SDK is a local of this test, so the manager must let go of it before it is destroyed.
    AttributionMgr::UseSdk(nullptr);
}

TEST_F(PlayerTest, SlotsAreWrittenBackAtLoadWithoutWhatIsGone)
{
    const int id = Zodiac::AddData(1, 0, 0, false);
    LoadHome("T_ItemEquipSlot",
             {{{"Slot0", id}, {"Slot1", id + 1}, {"Slot2", 0}, {"Slot3", 0}, {"Slot4", 0}, {"Slot5", 0}}});
    // No piece has id + 1, so slot 1 comes back as 0; the six slots are written as a row apiece.
    EXPECT_EQ(Writes("T_ItemEquipSlot").size(), 6u);
    EXPECT_EQ(Player::GetZodiacSlot(0), id);
    EXPECT_EQ(Written("T_ItemEquipSlot", "Slot1"), Texts{"0"});

    LoadHome("T_ArtifactTab", {{{"ArtifactTab", 0}, {"ArtifactNum", 0}, {"ArtifactIndex", 2}}});
    EXPECT_EQ(Player::GetArtifactStatValue(Stat::hp), 7);
    EXPECT_THROW(LoadHome("T_ArtifactTab", {{{"ArtifactTab", 0}, {"ArtifactNum", 1}, {"ArtifactIndex", 99}}}), Error);
    EXPECT_THROW(LoadHome("T_ArtifactTab", {{{"ArtifactTab", 3}, {"ArtifactNum", 1}, {"ArtifactIndex", 1}}}), Error);
    // The two loads that threw left the tab as it was: slot 0 holds artifact 2, and slot 1 is
    // still the first empty one.
    EXPECT_EQ(Player::GetArtifactEmpty(0), 1);
    EXPECT_EQ(Written("T_ArtifactTab", "ArtifactIndex"), Texts{"2"});
}

TEST_F(PlayerTest, ProgressStopsAtTheLastStageAndTheOldPositionIsKept)
{
    for (int win = 0; win < 4; ++win)
        Player::AddGoldMine(true);
    // The three stages are numbered from 0, so the third and the fourth win leave the number at 2.
    EXPECT_EQ(Written("T_Player", "GoldMine"), Texts{"2"});

    Player::SetChapterNow(3, true);
    Player::SetChapterNow(200000, false);
    EXPECT_EQ(Player::GetPrevChapter(), 3);
    EXPECT_EQ(Written("T_Player", "ChapterNow"), Texts{"3"});
}

TEST_F(PlayerTest, APlayerIsBlockedOnceAndUnblockedByPosition)
{
    for (const char* idx : {"a", "b", "a"})
        Player::SetBlock(idx, "name", true);
    Player::ResetBlock(0);
    EXPECT_FALSE(Player::CheckBlock("a"));
    EXPECT_EQ(Player::GetBlockIDX(0), "b");
    EXPECT_EQ(Deletes("T_Block").at(0).Text("BlockIDX"), "a");
    // Fails since b is the only one left, which also shows that the second "a" was not stored.
    EXPECT_THROW(Player::ResetBlock(1), Error);
}

} // namespace
} // namespace wl
