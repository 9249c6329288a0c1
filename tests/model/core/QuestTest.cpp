/*
 * Tests how an action of the player reaches the guide, missions, achievements and events, and what
 * their claims pay. Counts enter through Accumulate, Player, CounterFacts or a direct check. A
 * claim then turns a reached goal into items, which the tests read back as a balance. Progress
 * that follows an Accumulate counter is read from there, so a step of the counter queues no write
 * for the guide or the event.
 */
#include "model/core/Accumulate.h"
#include "model/core/Achieve.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/EventList.h"
#include "model/core/EventMission.h"
#include "model/core/Guide.h"
#include "model/core/Mission.h"
#include "model/core/SystemMgr.h"
#include "model/growth/Tier.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using QuestTest = CoreTest;

TEST_F(QuestTest, TheGuideCountsOnlyItsCurrentTask)
{
    LoadTable<Tier>("0,n,t,0,0,i");
    LoadTable<Guide>(R"(Skill_Equip,info,2,Item,2,10,0
                        STR,info,3,Item,2,200,1
                        Challenge_Play,info,1,Item,2,3000,0)");
    // STR is the second task, so this does not move the guide, but the counter keeps the 2.
    Accumulate::AddData(Stat::STR, 2);
    Player::SetSkill(0, 0, 1001, false);
    Player::SetSkill(0, 1, 1002, true);
    EXPECT_TRUE(Guide::Claim().empty());
    Player::SetCatSkill(0, 101, true);
    EXPECT_EQ(Guide::Claim().size(), 1u);
    EXPECT_EQ(Written("T_Player", "GuideLV"), Texts{"1"});
    // The claim opens the STR task, which follows its counter and so starts at the 2 counted
    // before.
    EXPECT_EQ(Written("T_Player", "GuideValue"), Texts{"2"});

    ClearWrites();
    Accumulate::AddData(Stat::STR, 1);
    EXPECT_TRUE(Writes("T_Player").empty());
    Guide::Claim();
    Guide::Claim(); // At the top tier the challenge counts as played.
    EXPECT_TRUE(Guide::IsFinished());
    EXPECT_TRUE(Guide::Claim().empty());
    EXPECT_EQ(Item::GetValue(Item::Gold), 3210);
}

TEST_F(QuestTest, ThePointerLeadsANewPlayerThroughTheFirstTwoTasks)
{
    LoadTable<Guide>(R"(StageClear,info,1,Item,2,10,0
                        atk,info,5,Item,2,10,0
                        STR,info,3,Item,2,10,0)");
    // A case gives the guide's task and value, whether the skill tutorial was seen and the
    // argument of CheckPointer, then what is expected. In the first task a reached goal or the
    // tutorial makes the pointer due, though a reached goal does not with a _Levels of 3. In the
    // second it points to attack while the value is under 5. The third has no pointer.
    const struct {
        int _Task;
        int _Value;
        bool _SkillTutorialSeen;
        int _Levels;
        bool _Due, _AtAttack;
    } cases[] = {
        {0, 0, false, 0, false, false}, {0, 1, false, 0, true, false}, {0, 0, true, 0, true, false},
        {0, 1, false, 3, false, false}, {1, 4, true, 1, false, true},  {1, 5, false, 1, true, false},
        {1, 0, true, 0, true, true},    {2, 9, true, 0, false, false},
    };
    int due = 0;
    Guide::_OnPointerDue.Connect(*this, [&due] { ++due; });
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "task " << test._Task << ", value " << test._Value << ", levels "
                                        << test._Levels);
        Player::Reset();
        Player::SetGuide(test._Task, test._Value);
        if (test._SkillTutorialSeen)
            Player::AddTuto("Skill", 0);
        due = 0;
        Guide::CheckPointer(test._Levels);
        EXPECT_EQ(due, test._Due ? 1 : 0);
        EXPECT_EQ(Guide::PointsToAttack(), test._AtAttack);
    }
}

TEST_F(QuestTest, AnAchievementPaysOneStepAClaimUpToItsLimit)
{
    LoadTable<Achieve>("points,LevelPoint_Use,info,99,1,Item,2,1\nclear,StageClear,info,10,3,Item,2,7");
    Player::Reset();
    LoadHome("T_Achieve", {{{"AchieveKey", "gone"}, {"AchieveLV", 1}}});
    Accumulate::AddData(Stat::StageClear, 9);
    EXPECT_FALSE(Achieve::GetRewardable());
    Accumulate::AddData(Stat::StageClear, 36);
    // The counter stands at 45, enough for a fourth step of 10, so it is the limit of 3 that stops
    // the payments at 3 * 7 = 21.
    for (const int goal : {10, 20, 30, 30}) {
        EXPECT_EQ(Achieve::GetMax("clear"), goal);
        Achieve::ClaimAll(Achieve::GetKey(true));
    }
    EXPECT_EQ(Item::GetValue(Item::Gold), 21);
    EXPECT_EQ(Achieve::GetKey(false), Texts{"points"});
    EXPECT_EQ(Written("T_Achieve", "AchieveLV"), Texts{"3"});
}

TEST_F(QuestTest, DailyMissionsPayTwiceAndRepeatMissionsKeepTheRemainder)
{
    LoadTable<Mission>(R"(daily,Enchant,atk,info,5,Item,2,100,Day
                          quests,Quest_Play,,info,9,Item,2,1,Day
                          repeat,Enchant,,info,10,Item,7,3,Repeat
                          weekly,Enchant,,info,1,Item,2,1,Week)");
    Player::Reset();
    // The report names no kind, so daily, which asks for atk, does not count it; repeat does.
    Mission::CheckMission(Stat::Enchant, "", 25);
    EXPECT_FALSE(Mission::GetRewardable(ResetType::Day));
    EXPECT_FALSE(Mission::GetRewardable("weekly"));
    Mission::Claim("repeat");
    // 25 holds the goal of 10 twice, so one claim pays 2 * 3 and leaves 5.
    EXPECT_EQ(Item::GetValue(Item::Emerald), 6);
    EXPECT_EQ(Mission::GetValue("repeat"), 5);

    Mission::CheckMission(Stat::Enchant, "atk", 5);
    // repeat asks for no kind and passes over a report that names one.
    EXPECT_EQ(Mission::GetValue("repeat"), 5);
    const Texts daily = Mission::GetKey(ResetType::Day, true);
    EXPECT_EQ(Mission::ClaimAll(daily).size(), 1u);
    // ClaimAll takes the first payment only; the second needs a Claim by key, and a further try
    // pays nothing.
    EXPECT_TRUE(Mission::ClaimAll(daily).empty());
    EXPECT_EQ(Mission::GetKey(ResetType::Day, false), Texts{"quests"});
    EXPECT_EQ(Mission::Claim("daily").size(), 1u);
    EXPECT_TRUE(Mission::Claim("daily").empty());
    EXPECT_EQ(Item::GetValue(Item::Gold), 200);
    // Finishing daily counts as one quest played, though it paid twice.
    EXPECT_EQ(Mission::GetValue("quests"), 1);
}

TEST_F(QuestTest, TheStagesQuestLineHearsOnceOfEachNewClaim)
{
    LoadTable<Mission>("fish,Fishing_Play,,info,1,Item,2,1,Repeat");
    Player::Reset();
    int heard = 0;
    Guide::_OnQuestClaimable.Connect(*this, [&] { ++heard; });
    Mission::AddValue("fish", 1);
    // The goal is reached, but outside the stage scene the signal stays silent.
    EXPECT_EQ(heard, 0);

    SystemMgr::MoveScene(SceneName::Stage);
    Mission::Claim("fish");
    Mission::AddValue("fish", 1);
    // fish is claimable already, so this step raises no second signal.
    Mission::AddValue("fish", 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(QuestTest, AReportReachesOnlyThoseThatMeasureIt)
{
    LoadTable<Guide>("Fishing_Play,info,5,Item,2,10,0");
    // tier, like the event rod below, names a counter that is reported later on; its value stays 0
    // because such a report is not passed on to it.
    LoadTable<Mission>(R"(fish,Fishing_Play,,info,9,Item,2,1,Repeat
                          tier,Challenge_Play,,info,9,Item,2,1,Repeat
                          draw,Gacha_Play,,info,9,Item,2,1,Repeat)");
    LoadTable<EventList>(R"(fish,b,n,d,2025-01-01T00:00:00,2025-02-01T00:00:00,Once,0
                            draw,b,n,d,2025-01-01T00:00:00,2025-02-01T00:00:00,Once,0
                            rod,b,n,d,2025-01-01T00:00:00,2025-02-01T00:00:00,Once,0)");
    LoadTable<EventMission>(R"(fish,Fishing_Play,,10,Item,2,1,Item,2,2
                               draw,Gacha_Play,3,10,Item,2,1,Item,2,2
                               rod,Gacha_FishingRod,,10,Item,2,1,Item,2,2)");
    Player::Reset();

    CounterFacts::Report(Stat::Fishing_Play, 2);
    EXPECT_EQ(Mission::GetValue("fish"), 2);
    EXPECT_EQ(EventList::GetValue("fish"), 2);
    EXPECT_EQ(Written("T_Player", "GuideValue"), Texts{"2"});

    // The guide alone hears of these, and a kind of draw only the events.
    CounterFacts::Report(Stat::Challenge_Play, 1);
    CounterFacts::Report(Stat::Gacha_FishingRod, 1);
    // The event asks for kind 3 and gets it; the mission draw, which names no kind, counts the 4
    // as well.
    CounterFacts::Report(Stat::Gacha_Play, 4, "3");
    EXPECT_EQ(Mission::GetValue("tier"), 0);
    EXPECT_EQ(EventList::GetValue("rod"), 0);
    EXPECT_EQ(Mission::GetValue("draw"), 4);
    EXPECT_EQ(EventList::GetValue("draw"), 4);
}

TEST_F(QuestTest, ALevelThatOpensSeveralSkillSlotsAnnouncesEach)
{
    LoadColleagues();
    LoadTable<Config>("Unlock_CatSkillSlot,21,22");
    Player::Reset();
    std::vector<int> slots;
    Accumulate::_OnSkillSlotUnlocked.Connect(*this, [&](int slot) { slots.push_back(slot); });
    Accumulate::SetData(Stat::Cat_LevelUp, 20, false);
    EXPECT_EQ(Player::GetCatSkillExtend(0), 0);
    Accumulate::AddData(Stat::Cat_LevelUp, 1);
    // Level 21 opens these three at once, with a signal for each but only two toasts. The second
    // number in the config, 22, is not reached, so the extension at index 1 stays shut.
    EXPECT_EQ(slots, (std::vector{5, 8, 9}));
    EXPECT_EQ(_Toasts, (Texts{"slot at 21", "slot at 21"}));
    EXPECT_EQ(Player::GetCatSkillExtend(0), 1);
    EXPECT_EQ(Player::GetCatSkillExtend(1), 0);
}

// Has one event that is open for an hour and one that follows the StageClear counter through three
// goals.
class EventTest : public CoreTest {
protected:
    EventTest()
    {
        LoadTable<EventList>(R"(power,b,n,d,2025-01-15T12:00:00,2025-01-15T13:00:00,Once,0
                                clear,b,n,d,2025-01-01T00:00:00,2025-02-01T00:00:00,Once,1)");
        LoadTable<EventMission>(R"(power,Cat_PowerUp,,1800,Item,2,1,Item,2,2
                                   clear,StageClear,,10,Item,2,10,Item,2,20
                                   clear,StageClear,,20,Item,2,100,Item,2,200
                                   clear,StageClear,,30,Item,2,1000,Item,2,2000)");
        Player::Reset();
    }
};

TEST_F(EventTest, OnlyARunningEventCountsReportsOrLightsTheBadge)
{
    // The clock stands at the very start of power, and a report at that moment does not count yet.
    EventList::CheckEvent(Stat::Cat_PowerUp, "", 2000);
    EXPECT_EQ(EventList::GetValue("power"), 0);
    Advance(1);
    EXPECT_EQ(EventList::GetRemainTime("power"), "RemainingTime 59m 59s");
    // A report replaces the one before it: 1500 after 2000 puts the badge out.
    for (const int power : {2000, 1500, 1800}) {
        EventList::CheckEvent(Stat::Cat_PowerUp, "", power);
        EXPECT_EQ(EventMission::GetRewardable(), power >= 1800);
    }
    // 3599 seconds more bring the clock to the end of the hour, when power no longer runs even
    // though 1800 was reached.
    Advance(3599);
    EXPECT_EQ(EventList::GetProductID(), Texts{"clear"});
    EXPECT_FALSE(EventMission::GetRewardable());
}

TEST_F(EventTest, AnAccumulatingEventFollowsItsCounterAndPaysEachRewardOnce)
{
    Accumulate::AddData(Stat::StageClear, 20);
    EXPECT_TRUE(Writes("T_EventList").empty());
    // 20 clears reach the goals of 10 and 20, but not that of 30.
    EXPECT_EQ(EventMission::ClaimAll("clear").size(), 2u);
    EXPECT_FALSE(EventMission::GetRewardable("clear", EventMission::Normal));
    EXPECT_TRUE(EventMission::GetRewardable("clear", EventMission::Special));
    for (const int index : {1, 1, 2})
        EventMission::Claim("clear", index, EventMission::Special);
    // 110 come from the normal rewards and 200 from the special one at index 1, paid once; index 2
    // needs 30 clears.
    EXPECT_EQ(Item::GetValue(Item::Gold), 310);
    EXPECT_EQ(Written("T_EventMission", "EventSpecial"), (Texts{"0", "1"}));
}

TEST_F(EventTest, TheCountdownRunsToTheEndButShowsNoClockForYears)
{
    LoadTable<EventList>(R"(week,b,n,d,2025-01-01T00:00:00,2099-12-31T23:59:59,Week,0
                            month,b,n,d,2025-01-01T00:00:00,2099-12-31T23:59:59,Month,0
                            standing,b,n,d,2025-01-01T00:00:00,2099-12-31T23:59:59,None,0
                            short,b,n,d,2025-01-01T00:00:00,2025-01-17T00:00:00,Week,0
                            season,b,n,d,2025-01-01T00:00:00,2025-06-01T00:00:00,None,0)");
    Advance(1);
    // short resets by the week and still counts down to the event's end. season is of the same
    // kind as standing, so it is the distant end and not the kind that hides the clock.
    const std::pair<const char*, const char*> cases[] = {{"week", ""},
                                                         {"month", ""},
                                                         {"standing", ""},
                                                         {"short", "RemainingTime 1d 11h 59m 59s"},
                                                         {"season", "RemainingTime 136d 11h 59m 59s"}};
    for (const auto& [id, text] : cases)
        EXPECT_EQ(EventList::GetRemainTime(id), text) << id;
    Advance(24 * 3600);
    EXPECT_EQ(EventList::GetRemainTime("short"), "RemainingTime 11h 59m 59s");
}

} // namespace
} // namespace wl
