/*
 * Checks how the explore modes pay for clears and sweeps, move progress, charge tickets and report
 * to missions. The fixture builds config, cost and stage rows from the modes' own names and keys,
 * so the tables match the objects under test. Tests call Settle for a played stage and Sweep for a
 * repeated one, then compare balances. Base stats raise the payouts, so expected sums differ from
 * the table amounts.
 */
#include "model/modes/ExploreMode.h"

#include "model/core/Config.h"
#include "model/core/Mission.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeWIS.h"
#include "model/modes/ExploreReward.h"
#include "model/modes/MineCatch.h"
#include "model/modes/SanctuaryScore.h"
#include "model/modes/Trials.h"
#include "model/shop/Probability.h"
#include "model/shop/RandomBox.h"
#include "model/stage/Stage.h"
#include "tests/model/SmallGame.h"

namespace wl {
namespace {

const ExploreMode& Lake = ExploreMode::Get(ExplorePage::Lake);
const ExploreMode& Hunt = ExploreMode::Get(ExplorePage::Hunt);
const ExploreMode& Mine = ExploreMode::Get(ExplorePage::Mine);
const ExploreMode& Sanctuary = ExploreMode::Get(ExplorePage::Sanctuary);

/// Three stages a mode and 25 of each ticket. The lake pays 15 cubes, the mine 100 gold and 10 a catch, the hunt three
/// boxes of 2 emeralds, and the sanctuary a stone for 100 damage.
class ExploreModeTest : public SmallGameTest {
protected:
    ExploreModeTest()
    {
        std::string config = "Overcome_Correction,5,0\nMax_CatSkill,1,10\nReward_Sanctuary,100,0\n";
        std::string costs, items, stages;
        for (int page = 0; page < ExplorePage::Count; ++page) {
            const ExploreMode& mode = ExploreMode::Get(page);
            config += fmt::format("Unlock_{0},1,0\nMax_{0},3,0\n", mode._Name);
            costs += fmt::format("{},Item,{},1\n", int(mode._Cost), int(mode._Ticket));
        }
        // The maximum of 50 for ColleagueMaterial is what limits the largest sanctuary reward
        // below.
        for (int key = 0; key <= Item::BattleTicket; ++key)
            items +=
                fmt::format("{},icon,name,desc,cost,short,{},None\n", key, key == Item::ColleagueMaterial ? 50 : 9999);
        for (const auto& [mode, reward] :
             {std::pair{&Lake, "Item,9,15"}, {&Mine, "Item,2,100"}, {&Hunt, "RandomBox,1,3"}})
            for (int stage = 0; stage < 3; ++stage)
                stages += fmt::format("{},n,,,,,,,,,,carp,0,1,1,,10,0,0,0,0,0,0,0,Item,3,1,0,0,{},0,1,1\n",
                                      mode->_Chapter, reward);

        LoadTable<Config>(config);
        LoadTable<Cost>(costs);
        LoadTable<Item>(items);
        LoadTable<Stage>(stages);
        LoadTable<RandomBox>("1,icon,name,desc,7");
        // This is the only row of group 7, so a box gives 2 emeralds each time.
        LoadTable<Probability>("7,Item,7,2,100000");
        LoadTable<Mission>("explore,Explorer_Play,,task,99,Item,2,1,Day");
        LoadTable<ExploreReward>("200005,100,Item,2,1\n200005,500,Item,2,20\n200005,900,Item,2,300");
        LoadTable<UpgradeWIS>("0,0,0,Item,4,1");
        SetBaseStats({{Stat::mat_enchan_inc, 150}, {Stat::gold_inc, 200}, {Stat::goldEx_inc, 125}});
        Player::Reset();
        for (const ExploreMode* mode : {&Lake, &Hunt, &Mine, &Sanctuary})
            Item::SetValue(mode->_Ticket, 25);
    }
};

TEST_F(ExploreModeTest, EveryClearPaysButOnlyTheFrontierAdvances)
{
    // Each pair is the stage played and the progress afterwards. A replay of 0 leaves progress at
    // 1, and clearing the last stage, 2, leaves it at 2.
    const std::pair<int, int> playedAndProgress[] = {{0, 1}, {0, 1}, {1, 2}, {2, 2}};
    for (const auto& [played, progress] : playedAndProgress) {
        Lake.Settle(played, Lake.DrawClearReward(played));
        EXPECT_EQ(Lake.GetProgress(), progress);
    }
    // Each clear pays 15 cubes at 150 percent, 22.5 cut to 22.
    EXPECT_EQ(Item::GetValue(Item::MagicCube), 4 * 22);
    EXPECT_EQ(Item::GetValue(Item::LakeTicket), 21);
    EXPECT_EQ(Mission::GetValue("explore"), 4);
    EXPECT_TRUE(Lake.IsLastStage(2));
    EXPECT_EQ(Lake.GetSweepStage(), 1);
}

TEST_F(ExploreModeTest, AHuntKeepsOneDrawOfItsBoxWhileASweepKeepsThemAll)
{
    Hunt.Settle(0, Hunt.DrawClearReward(0));
    EXPECT_EQ(Item::GetValue(Item::Emerald), 2);
    // Two sweeps open three boxes each, and six draws of 2 add 12 to the 2 from the clear.
    EXPECT_EQ(Hunt.Sweep(0, 2).value().size(), 6u);
    EXPECT_EQ(Item::GetValue(Item::Emerald), 14);
}

TEST_F(ExploreModeTest, ASweepPaysOnlyForTicketsThatAreThere)
{
    // With nothing cleared there is no stage to offer. Even 25 tickets allow only 10 sweeps at a
    // time, and asking for 4 with 3 tickets is refused outright, not cut to 3.
    EXPECT_FALSE(Mine.GetSweepStage());
    EXPECT_EQ(Mine.GetMaxSweeps(), 10);
    Item::SetValue(Item::MineTicket, 3);
    EXPECT_EQ(Mine.GetMaxSweeps(), 3);
    EXPECT_FALSE(Mine.Sweep(0, 4));
    EXPECT_TRUE(Mine.Sweep(0, 3));

    EXPECT_EQ(Item::GetValue(Item::Gold), 600);
    EXPECT_EQ(Item::GetValue(Item::MineTicket), 0);
    EXPECT_EQ(Mission::GetValue("explore"), 3);
    EXPECT_EQ(Mine.GetProgress(), 0);
}

TEST_F(ExploreModeTest, OnlyASwimmerOfTheMineTakesTheExtraGoldBonus)
{
    Player::SetChapterNow(ChapterKey::GoldMine, false);
    MineCatch::PayLanded(1.7);
    EXPECT_EQ(Item::GetValue(Item::Gold), 21);
    // A swimmer pays 10 at 200 percent and then at 125 percent, so 25 on top of the 21.
    MineCatch::PaySwimmer();
    EXPECT_EQ(Item::GetValue(Item::Gold), 46);
}

TEST_F(ExploreModeTest, TheSanctuaryKeepsItsBestAndPaysEachThresholdOnce)
{
    EXPECT_FALSE(Sanctuary.GetSweepStage());
    SanctuaryScore::Record(500);
    SanctuaryScore::Record(120);
    // The best damage of 500 reaches the first two thresholds, for 1 + 20 gold. Claiming 1 again
    // and claiming the row for 900 pay nothing.
    for (const int num : {0, 1, 1, 2})
        SanctuaryScore::Claim(num);
    EXPECT_EQ(Item::GetValue(Item::Gold), 21);

    // A sweep is worth the best damage: 500 gives 5 stones, so two give 10. The run of 1234 adds
    // 12. At 1e9 damage the reward would be ten million stones and stops at 50.
    Sanctuary.Sweep(Sanctuary.GetSweepStage().value(), 2);
    EXPECT_EQ(Item::GetValue(Item::ColleagueMaterial), 10);
    Sanctuary.Settle(0, SanctuaryScore::GetReward(1234));
    EXPECT_EQ(Item::GetValue(Item::ColleagueMaterial), 22);
    EXPECT_EQ(Item::GetValue(Item::SanctuaryTicket), 22);
    EXPECT_EQ(SanctuaryScore::GetReward(1e9).GetDataValue(), 50);
}

TEST_F(ExploreModeTest, TheFirstRescueRecruitsAndTheNextTranscends)
{
    EXPECT_EQ(Trials::WinRescue(ColleagueType::Water), 2);
    EXPECT_EQ(ColleagueType::GetTranscendence(ColleagueType::Water), 0);
    // The second win raises the transcendence and leaves the level at 1.
    EXPECT_EQ(Trials::WinRescue(ColleagueType::Water), 4);
    EXPECT_EQ(ColleagueType::GetTranscendence(ColleagueType::Water), 1);
    EXPECT_EQ(ColleagueType::GetLV(ColleagueType::Water), 1);
}

} // namespace
} // namespace wl
