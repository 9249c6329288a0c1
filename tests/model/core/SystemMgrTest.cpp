/*
 * Checks the texts for numbers, durations and stats, the clock with its zones, scene changes and
 * the things that happen as time passes. The play time, sleep and charge tests first move the
 * clock with Advance or SetTime and then call RunDuties or ChargeCheck, which do the counting.
 * Many cases sit exactly on a limit and just past it, so they pin down which side the limit
 * belongs to.
 */
#include "model/core/SystemMgr.h"
#include "model/core/Accumulate.h"
#include "model/core/ChargeItem.h"
#include "model/core/HotTime.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceMgr.h"
#include "tests/model/core/CoreFixture.h"

namespace wl {
namespace {

using SystemMgrTest = CoreTest;

TEST_F(SystemMgrTest, NumbersAreAbbreviated)
{
    // The flag drops decimals only below 1000: 999.999 gives 999 with it and, rounded to two
    // places, 1000 without. Rounding comes after the unit is chosen, so 999,999 is 1000A and not
    // 1B. 0.125 and 0.375 are exact ties and go to the even digit, and -0.001 loses its sign.
    const std::tuple<double, bool, const char*> cases[] = {
        {0, true, "0"},           {999.999, true, "999"},
        {999.999, false, "1000"}, {1000, true, "1A"},
        {1234.5, false, "1.23A"}, {12'345'678, true, "12.35B"},
        {999'999, true, "1000A"}, {2e78, true, "2Z"},
        {3.5e81, true, "3.5AA"},  {-2500, true, "-2.5A"},
        {0.125, false, "0.12"},   {0.375, false, "0.38"},
        {-0.001, false, "0"},     {5.5, true, "5"},
        {5.5, false, "5.5"},      {999'999'999'999'999, true, "1000D"},
    };
    for (const auto& [input, round, text] : cases)
        EXPECT_EQ(SystemMgr::GetDoubleString(input, round), text) << input;
    // Codes count in 26 letters without a zero, so 26 + 26 x 26 = 702 is the last one with two
    // letters.
    EXPECT_EQ(SystemMgr::GetCode(702), "ZZ");
    EXPECT_EQ(SystemMgr::GetCode(703), "AAA");
}

TEST_F(SystemMgrTest, DurationsShowTheirLargestUnits)
{
    // 93,784 is 86,400 + 7,200 + 180 + 4. A zero minute is skipped without using up a unit, so
    // 90,000 with three units still ends in 0s. 59.9996 is rounded before it is split, the largest
    // unit shows even when none are asked for, and a negative time gives an empty text.
    const std::tuple<double, int, const char*> cases[] = {
        {93'784, 4, "1d 2h 3m 4s"}, {93'784, 2, "1d 2h "}, {90'000, 3, "1d 1h 0s"}, {3600, 2, "1h 0s"},
        {59.9996, 1, "1m "},        {0, 2, "0s"},          {86'400, 0, "1d "},      {-60, 3, ""},
    };
    for (const auto& [seconds, units, text] : cases)
        EXPECT_EQ(SystemMgr::GetTime(seconds, units), text) << seconds;
    // Tenths are cut, not rounded, and whole minutes are left out.
    EXPECT_EQ(SystemMgr::GetTimeSec(5.37), "5.3");
    EXPECT_EQ(SystemMgr::GetTimeSec(65.3), "5.3");
}

TEST_F(SystemMgrTest, StatsAreWrittenAndRolledByTheirKind)
{
    EXPECT_EQ(SystemMgr::StatString(Stat::atk, 1500, "[F7FF00]", true), "[F7FF00]1.5A");
    EXPECT_EQ(SystemMgr::StatString(Stat::atk, 1500.256, "", false), "1500.26");
    EXPECT_EQ(SystemMgr::StatString(Stat::eva, 3.5), "3.5");
    EXPECT_EQ(SystemMgr::StatString(Stat::cri_dmg, 12.346), "12.35%");

    const auto rolls = [](Stat stat, float min, float max) {
        std::set<double> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(SystemMgr::StatRandom(stat, min, max));
        return seen;
    };
    // The step depends on the stat: 1 for acc, with both bounds cut to whole numbers, 0.1 for
    // atk_spd and 0.01 for upg_cost_dec. The sets compare exactly, so a roll must be the double
    // written as 1.1, not a widened float.
    EXPECT_EQ(rolls(Stat::acc, 1.9f, 3.9f), (std::set<double>{1, 2, 3}));
    EXPECT_EQ(rolls(Stat::atk_spd, 1, 1.2f), (std::set<double>{1, 1.1, 1.2}));
    EXPECT_EQ(rolls(Stat::upg_cost_dec, 1, 1.02f), (std::set<double>{1, 1.01, 1.02}));
}

TEST_F(SystemMgrTest, AGridIsCentredRowByRow)
{
    // The arguments are index, count and columns. Seven in threes make rows of 3, 3 and 1, so the
    // last one stands alone at x 0; five leave a second row of two at -0.5 and 0.5.
    EXPECT_EQ(SystemMgr::GetPosition(0, 7, 3), Vec2(-1, 1));
    EXPECT_EQ(SystemMgr::GetPosition(6, 7, 3), Vec2(0, -1));
    EXPECT_EQ(SystemMgr::GetPosition(4, 5, 3), Vec2(0.5, -0.5));
    EXPECT_EQ(SystemMgr::GetPosition(5, 6, 3), Vec2(1, -0.5));
    EXPECT_EQ(SystemMgr::GetPosition(1, 2, 5), Vec2(0.5, 0));
}

TEST_F(SystemMgrTest, TheClockFollowsTheServerAndIsReadInTwoZones)
{
    _Clock.SetUtcOffset(-5 * 3600);
    SystemMgr::SetTimestamp("2025-01-15T15:30:00.750Z");
    // Text that is empty, names an impossible date or hour, or lacks the milliseconds is ignored,
    // and 15:30 stays in force.
    for (const char* malformed : {"", "2025-02-30T00:00:00.000Z", "2025-01-15T24:00:00.000Z", "2025-01-15T10:00:00Z"})
        SystemMgr::SetTimestamp(malformed);
    EXPECT_EQ(SystemMgr::GetTimestamp(), StartTime + 3.5 * 3600);
    // 15:30 UTC is 10:30 at the local offset of -5 hours and 00:30 the next day on the server, 9
    // hours ahead of UTC. The midnight is the local one: 24 - 10.5 = 13.5 hours.
    EXPECT_EQ(SystemMgr::GetDateTime(), ParseDateTime("2025-01-15T10:30:00"));
    EXPECT_EQ(SystemMgr::GetServerTime(), ParseDateTime("2025-01-16T00:30:00"));
    EXPECT_EQ(SystemMgr::GetSecondsToMidnight(), 13.5 * 3600);

    // Saturday 23:30 UTC is still Saturday, 6, at -5 hours but already Sunday, 0, at +1.
    EXPECT_EQ(SystemMgr::GetDayOfWeek("2024-03-02T23:30:00.000Z"), 6);
    _Clock.SetUtcOffset(3600);
    EXPECT_EQ(SystemMgr::GetDayOfWeek("2024-03-02T23:30:00.000Z"), 0);
}

TEST_F(SystemMgrTest, PlayTimeCountsOnlyWhileTheClockIsTrusted)
{
    const auto minutesAfter = [](double seconds) {
        Advance(seconds);
        SystemMgr::RunDuties();
        return Accumulate::GetData(Stat::PlayTime);
    };
    EXPECT_EQ(minutesAfter(100), 0);
    SystemMgr::PlayTimeCheck(true);
    // A minute counts once more than 60 seconds have passed, so exactly 60 add nothing and the
    // next half second does.
    EXPECT_EQ(minutesAfter(60), 0);
    EXPECT_EQ(minutesAfter(0.5), 1);
    EXPECT_EQ(minutesAfter(60), 1);

    SystemMgr::SetFocus(false);
    EXPECT_EQ(minutesAfter(600), 1);
    ClearWrites();
    SystemMgr::SetFocus(true);
    // Back in focus, counting waits for the server's time. The answer moves the clock on to 13:00,
    // yet the whole gap adds just one minute.
    EXPECT_EQ(minutesAfter(1), 1);
    Answer(R"({"tServer": "2025-01-15T13:00:00.000Z"})");
    EXPECT_EQ(minutesAfter(0), 2);
}

TEST_F(SystemMgrTest, OnlyARestartInterruptsASceneChange)
{
    SystemMgr::SetSystem();
    SystemMgr::MoveScene(SceneName::Lake);
    // Ignored because Lake is still loading. Lake's tune was chosen when its move began, so it
    // stays.
    SystemMgr::MoveScene(SceneName::Boss);
    EXPECT_EQ(ResourceMgr::GetBGMNow(), "Sounds/BGM/music_explorescene");
    SystemMgr::Restart();
    while (_Engine.IsLoadingScene())
        _Engine.Step(0);
    EXPECT_EQ(_Engine.SceneName(), SceneName::Title);
    SystemMgr::MoveScene(SceneName::Boss);
    EXPECT_EQ(ResourceMgr::GetBGMNow(), "Sounds/BGM/music_bossscene");
}

TEST_F(SystemMgrTest, PowerSaveOpensAfterTheChosenIdleTime)
{
    int sleeps = 0;
    SystemMgr::_OnSleep.Connect(*this, [&] { ++sleeps; });
    SystemMgr::_TouchTime.Answer(*this, [] { return StartTime; });
    SystemMgr::PlayTimeCheck(true);
    PrefsMgr::SetSleepTime(1);
    // The idle time has to exceed 600 seconds and the option has to be on; only the third case
    // meets both.
    for (const auto& [idle, on, total] : {std::tuple(600.0, true, 0), {600.01, false, 0}, {600.01, true, 1}}) {
        PrefsMgr::SetSleepAuto(on);
        SetTime(StartTime + idle);
        SystemMgr::RunDuties();
        EXPECT_EQ(sleeps, total);
    }
}

TEST_F(SystemMgrTest, ChargesCarryOverThePartOfAPeriodAlreadyRun)
{
    LoadTable<ChargeItem>("9,never,3,0\n1,name,3,600");
    Player::Reset();
    LoadHome("T_ChargeItem", {{{"ChargeItemKey", 1}, {"ChargeItemValue", 2}, {"ChargeItemTime", StartTime - 1500}}});
    SystemMgr::PlayTimeCheck(true);
    SystemMgr::RunDuties();
    // 1500 seconds hold two periods of 600 with 300 left over. Two charges on top of 2 stop at the
    // cap of 3, and the start of the period moves on by 1200, which keeps the 300. Item 9 has a
    // period of 0 and gains nothing.
    EXPECT_EQ(Written("T_ChargeItem", "ChargeItemValue"), Texts{"3"});
    EXPECT_EQ(ChargeItem::GetTime(1), StartTime - 300);
    EXPECT_EQ(ChargeItem::GetValue(9), 0);

    // Taking one from a full stock starts a new period. Taking another at 599 seconds does not, so
    // the next charge still comes at 600.
    ChargeItem::UseValue(1, 1);
    Advance(599);
    ChargeItem::UseValue(1, 1);
    ChargeItem::ChargeCheck(0);
    EXPECT_EQ(ChargeItem::GetValue(1), 1);
    Advance(1);
    ChargeItem::ChargeCheck(0);
    EXPECT_EQ(ChargeItem::GetValue(1), 2);
    EXPECT_EQ(ChargeItem::GetRemainTime(1), 600);
}

TEST_F(SystemMgrTest, HotTimeIsAnOpenWindowOfTheServersDay)
{
    // It is Wednesday 21:00 on the server.
    LoadTable<HotTime>(
        "Wednesday,21:00:00,22:00:00,gold_inc,50,exp_inc,20,wed,1\nThursday,0:00:00,24:00:00,gold_inc,5,None,0,thu,0");
    EXPECT_FALSE(HotTime::CheckHotTime());
    // Both ends are outside the window: 21:00:00 does not count, one second later does, and
    // 22:00:00 does not.
    Advance(1);
    EXPECT_EQ(HotTime::GetStat(Stat::gold_inc), 50);
    EXPECT_EQ(HotTime::GetStat(Stat::exp_inc), 20);
    EXPECT_EQ(HotTime::GetStat(Stat::atk), 0);
    Advance(3599);
    EXPECT_FALSE(HotTime::CheckHotTime());
    Advance(3 * 3600);
    // At 01:00 on Thursday the row is found, but its last column is 0, so it is not a hot time.
    EXPECT_EQ(HotTime::GetDesc(), "thu");
    EXPECT_FALSE(HotTime::CheckHotTime());
    EXPECT_THROW(LoadTable<HotTime>("Monday,9:60:00,22:00:00,None,0,None,0,mon,1"), Error);
}

} // namespace
} // namespace wl
