/*
 * Follows one colleague from the rescue through levels, potential and transcendence to timed
 * abilities and the opening of further lines. Everything hangs on the level: until AddLV raises it
 * above 0, potential is not gained and no stat is given. The tests set a state, make one change,
 * and read it back directly, from the queued rows or after SignInAgain.
 */
#include "model/core/Accumulate.h"
#include "model/growth/ColleagueType.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

constexpr int Wind = ColleagueType::Wind;

using ColleagueTest = SmallGameTest;

TEST_F(ColleagueTest, NothingCountsBeforeTheRescue)
{
    ColleagueType::AddPotential(Wind);
    EXPECT_EQ(ColleagueType::GetPotential(Wind), 0);
    EXPECT_EQ(ColleagueType::GetStatValue(ColleagueType::DamageLine, Wind), 0);
    EXPECT_TRUE(QueuedPaths().empty());

    // The first levels are the rescue. From then on the base value counts too: 10 + 2 x 3 = 16 for
    // damage and 5 + 0.5 x 3 = 6.5 for material.
    ColleagueType::AddLV(Wind, 3);
    EXPECT_EQ(ColleagueType::GetStatValue(ColleagueType::DamageLine, Wind), 10 + 2 * 3);
    EXPECT_EQ(ColleagueType::GetStatValue(ColleagueType::MaterialLine, Wind), 5 + 0.5 * 3);
}

TEST_F(ColleagueTest, TranscendingKeepsThePotentialAndOpensTheSecondLine)
{
    ColleagueType::AddLV(Wind, 1);
    // One short of the 100 that transcending needs.
    ColleagueType::SetPotential(Wind, 99);
    EXPECT_FALSE(ColleagueType::GetTransable(Wind));
    ColleagueType::AddPotential(Wind);
    EXPECT_TRUE(ColleagueType::GetTransable(Wind));
    EXPECT_EQ(ColleagueType::GetAbilityExtend(Wind), 0);

    ColleagueType::AddTranscendence(Wind);
    SignInAgain("T_Colleague");
    // The potential stays at 100, yet no second transcendence is possible, as the table has none.
    EXPECT_FALSE(ColleagueType::GetTransable(Wind));
    EXPECT_EQ(ColleagueType::GetPotential(Wind), 100);
    EXPECT_EQ(ColleagueType::GetAbilityExtend(Wind), 1);
    EXPECT_EQ(ColleagueType::GetExtend(Wind), 0);
}

TEST_F(ColleagueTest, AbilitiesLastADayAndTheirExtensions)
{
    ColleagueType::SetAbility(Wind, 0, {Stat::acc, 3});
    ColleagueType::SetAbility(Wind, 1, {Stat::acc, 4.5});
    // Fire is never given a time, so its 100 must not show up in the sum of 3 + 4.5.
    ColleagueType::SetAbility(ColleagueType::Fire, 0, {Stat::acc, 100});
    ColleagueType::SetAbilityTime(Wind);
    ColleagueType::ExtendAbilityTime(Wind, 2);
    SignInAgain("T_Colleague");

    // One day and two extra hours, less a second: the abilities still count. At the exact end they
    // are gone.
    Advance(86400 + 2 * 3600 - 1);
    EXPECT_EQ(ColleagueType::GetAbilityStatValue(Stat::acc), 7.5);
    Advance(1);
    EXPECT_EQ(ColleagueType::GetAbilityStatValue(Stat::acc), 0);
}

TEST_F(ColleagueTest, OpeningsByLevelAreSavedAndTheCounterStopsAtItsLimit)
{
    // The level-up count has to be in place first, since the openings are decided from it when
    // SetCounter runs.
    Accumulate::SetData(Stat::Cat_LevelUp, 30, false);
    ColleagueType::SetCounter(Wind);
    ColleagueType::SetCounter(Wind);
    const WireRow row = Writes("T_Colleague").at(0);
    EXPECT_EQ(row.Int("Extend"), 1);
    EXPECT_EQ(row.Int("AbilityExtend"), 1);

    ClearWrites();
    // The counter is at its limit of 2, so this call changes nothing and sends nothing.
    ColleagueType::SetCounter(Wind);
    EXPECT_EQ(ColleagueType::GetCounter(Wind), 2);
    EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(ColleagueTest, AStoredTranscendenceThatTheTableLacksChangesNothing)
{
    // The level of 5 is valid by itself, but it must not be kept when the transcendence beside it
    // is refused.
    EXPECT_THROW(ColleagueType::SetValue(Wind, {._Transcendence = 2, ._LV = 5}), Error);
    EXPECT_FALSE(ColleagueType::IsRecruited(Wind));
}

} // namespace
} // namespace wl
