/*
 * Checks the rules behind the stage screen: boss readiness, announcements, catch and idle rewards,
 * skill slots, board notices and the choice of quest. One fixture sets up three equal stages with
 * bonuses that make the expected sums easy to follow, and another sets up two missions fed by the
 * same count. Tests set the player's state directly, then ask the rule classes or let them pay
 * out. Payment is checked through the item balances, which shows that nothing is paid twice.
 */
#include "model/core/Accumulate.h"
#include "model/core/Achieve.h"
#include "model/core/Config.h"
#include "model/core/Guide.h"
#include "model/core/Item.h"
#include "model/core/Mission.h"
#include "model/core/Notice.h"
#include "model/core/PrefsMgr.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeWIS.h"
#include "model/online/BoardText.h"
#include "model/online/WebSocketMgr.h"
#include "model/stage/Chapter.h"
#include "model/stage/Fish.h"
#include "model/stage/Quest.h"
#include "model/stage/SkillSlot.h"
#include "model/stage/Stage.h"
#include "model/stage/StageProgress.h"
#include "model/stage/StageYield.h"
#include "tests/model/SmallGame.h"

namespace wl {

namespace {

using Numbers = std::vector<double>;

// Reads one number from each reward, in list order. `std::invoke` lets a getter be passed as a
// plain member pointer, so amounts and chances can be compared as whole lists.
template <class Read>
Numbers Each(const std::vector<Resource>& rewards, Read read)
{
    Numbers numbers;
    for (const Resource& reward : rewards)
        numbers.push_back(std::invoke(read, reward));
    return numbers;
}

/// Three like stages of three fish. An idle minute pays 10 gold, 4 experience, a tenth of a rod, and rolls the drops of
/// 0.5 % and 25 % twice each; five catches open the boss.
class StageRulesTest : public SmallGameTest {
protected:
    StageRulesTest()
    {
        const std::string stage =
            "1,n,,,,,,,,,,carp|carp|carp,0,1,1,,20,10,3,4,0,150,0.1,5,Item,9,5,2,250,Item,8,7,2,5,1\n";
        LoadTable<Stage>(stage + stage + stage);
        LoadTable<Fish>("carp,carp_art,100,0,0,0,0,0,0,0,3,Item,3,4,10,0,0,1");
        LoadTable<Config>("Offline_MaximumTime,300,0\nUnlock_CatSkillSlot,15,60");
        LoadTable<UpgradeWIS>("0,0,0,Item,4,1");
        // The bonuses are percentages that multiply: gold gets 2 x 1.25 = 2.5 times its amount,
        // experience 1.5 x 1.
        SetBaseStats({{Stat::gold_inc, 200},
                      {Stat::goldEx_inc, 125},
                      {Stat::exp_inc, 150},
                      {Stat::expEX_inc, 100},
                      {Stat::mat_wp_inc, 110},
                      {Stat::mat_enchan_inc, 200}});
        Player::Reset();
        Player::SetChapterNow(1, false);
    }
};

TEST_F(StageRulesTest, TheBossIsReadyOnlyOnTheNewestStageWithEveryCatchMade)
{
    struct Case {
        int _StageNow, _Least;
        float _Share;
        bool _Ready;
    };
    Player::SetStage(1, false);
    // Three of five catches are a share of 0.6. On a stage older than the newest the share is 1
    // even with no catches, so a full share alone must not open the boss.
    for (const Case& test :
         {Case{1, 3, 0.6f, false}, Case{1, 5, 1, true}, Case{0, 5, 1, false}, Case{0, 0, 1, false}}) {
        Player::SetStageNow(test._StageNow, false);
        Player::SetLeast(test._Least, false);
        EXPECT_FLOAT_EQ(StageProgress::GetCatchShare(), test._Share);
        EXPECT_EQ(StageProgress::IsBossReady(), test._Ready);
    }
    EXPECT_TRUE(StageProgress::IsCleared(0));
    EXPECT_FALSE(StageProgress::IsCleared(1) || StageProgress::IsLocked(1));
    EXPECT_TRUE(StageProgress::IsLocked(2));
}

TEST_F(StageRulesTest, AFeatureIsAnnouncedOnceAndOnlyAtItsExactCount)
{
    LoadTexts("Open_Contents01,Open: {0}\nTreasureHunt,Hunt");
    const Tracked listener;
    std::vector<std::string> toasts;
    Notice::_OnGuideToast.Connect(listener, [&](const std::string& text) { toasts.push_back(text); });
    // The count of 55 comes twice to show that a repeated check stays silent. Both features opened
    // at that count share one toast.
    for (const int clears : {54, 55, 55, 56}) {
        Accumulate::SetData(Stat::StageClear, clears, false);
        StageProgress::CheckContentsOpen();
    }
    EXPECT_EQ(toasts, std::vector<std::string>{"Open: Hunt, Treasure"});
}

TEST_F(StageRulesTest, TheCatchListKeepsFractionsOfAPercent)
{
    const std::vector<Resource> list = StageYield::GetCatchList(0);
    EXPECT_EQ(Each(list, &Resource::GetDataValue), (Numbers{3, 20, 4, 4, 4, 1, 5, 7}));
    // A chance of -1 stands on the entries that have none of their own. The rod's 1.5 % takes the
    // 110 % bonus to 1.65, while the amounts and the other two chances stay without bonuses.
    EXPECT_EQ(Each(list, &Resource::GetTemp), (Numbers{-1, -1, -1, -1, -1, 1.65, 0.5, 25}));
}

TEST_F(StageRulesTest, IdleRewardsTakeTheirBonusesAndDropWhatIsBelowOne)
{
    // 0.77 rods and 0.07 of the rare drop fall away.
    EXPECT_EQ(Each(StageYield::GetIdleRewards(0, 7), &Resource::GetDataValue), (Numbers{175, 42, 23, 23, 23, 6}));
}

TEST_F(StageRulesTest, CollectingPaysWholeMinutesUpToTheCapIntoTheSlotsThatThereAre)
{
    struct Case {
        double _Away, _Counted, _Gold;
    };
    // A minute is worth 25 gold, so 179 seconds pay two minutes and 600 are capped at 300, paying
    // five. A clock set back pays nothing, but its negative time is still reported.
    for (const Case& test : {Case{59, 59, 0}, Case{179, 179, 50}, Case{600, 300, 125}, Case{-600, -600, 0}}) {
        Item::SetValue(Item::Gold, 0);
        // Set anew for each case, because collecting moves this time up to now, even when nothing
        // was paid.
        Player::SetOffline(StartTime - test._Away, false);
        EXPECT_EQ(StageYield::CollectOffline(1)._Seconds, test._Counted);
        EXPECT_EQ(Item::GetValue(Item::Gold), test._Gold);
        // With one slot only the gold is paid; the experience earned in the same minutes is not.
        EXPECT_EQ(Item::GetValue(Item::Exp), 0);
        EXPECT_EQ(Player::GetOffline(), StartTime);
    }
}

TEST_F(StageRulesTest, AnExtraSlotCanBeBoughtOnceItsOwnerIsThere)
{
    using State = SkillSlot::State;
    EXPECT_EQ(SkillSlot::GetState(6), State::Locked);
    EXPECT_EQ(SkillSlot::GetState(9), State::Locked);
    EXPECT_FALSE(SkillSlot::HasEmpty());

    // The colleague opens slot 2 and makes slot 6 buyable; the cat skill extension does the same
    // for slots 8 and 9.
    ColleagueType::SetValue(ColleagueType::Wind, {._LV = 1});
    Player::SetCatSkillExtend(0, 1, false);
    EXPECT_TRUE(SkillSlot::HasEmpty());
    for (const auto& [first, extra] : {std::pair(2, 6), std::pair(8, 9)}) {
        EXPECT_EQ(SkillSlot::GetState(first), State::Open);
        EXPECT_EQ(SkillSlot::GetState(extra), State::Buyable);
        SkillSlot::Unlock(extra);
        EXPECT_EQ(SkillSlot::GetState(extra), State::Open);
    }
}

TEST_F(StageRulesTest, ABoardNoticeThatNamesNothingHasNoText)
{
    LoadTexts("Chatboard_Tier,{0} is {1}\nname,Paper");
    EXPECT_EQ(GetBoardText({"Tier", "Tom", {0, 0}}), "Tom is Paper");
    // Neither an index without a tier name nor a kind without a text may yield a half-filled
    // sentence.
    EXPECT_EQ(GetBoardText({"Tier", "Tom", {99, 0}}), std::nullopt);
    EXPECT_EQ(GetBoardText({"Luck", "Tom", {0, 0}}), std::nullopt);
}

class QuestChoiceTest : public SmallGameTest {
protected:
    QuestChoiceTest()
    {
        LoadTable<Mission>(R"(repeat,Fishing_Play,,info,10,Item,2,7,Repeat
                              daily,Fishing_Play,,info,10,Item,2,100,Day)");
        LoadTable<Achieve>("");
        Player::Reset();
        // Puts the guide past its limit, so that the choice falls to the missions.
        Player::SetGuide(Guide::GetLimit() + 1, 0);
    }
};

TEST_F(QuestChoiceTest, AFinishedDailyMissionComesFirstAndIsPaidOnlyOnce)
{
    // One count feeds both missions. The daily one shows it capped at its goal of 10, while the
    // repeating one keeps all 35.
    Mission::CheckMission(Stat::Fishing_Play, "", 35);
    const Quest daily = Quest::Choose();
    EXPECT_EQ(daily.GetKey(), "daily");
    EXPECT_EQ(daily.GetProgress()._Value, 10);
    daily.Claim();
    EXPECT_FALSE(daily.GetRewardable());
    EXPECT_TRUE(daily.Claim().empty());

    const Quest repeat = Quest::Choose();
    EXPECT_EQ(repeat.GetProgress()._Value, 35);
    // Three full rounds of 10 fit into 35, paying 3 x 7 = 21 and leaving 5 towards the next.
    EXPECT_EQ(repeat.GetProgress()._Reward.GetDataValue(), 21);
    repeat.Claim();
    // 100 from the daily mission and 21 from this one; a second daily payment would show here.
    EXPECT_EQ(Item::GetValue(Item::Gold), 121);
    EXPECT_EQ(Mission::GetValue("repeat"), 5);
}

TEST_F(QuestChoiceTest, TheRandomChoiceStepsRoundEmptyLists)
{
    // Takes the daily mission out of the choice. As there are no achievements either, repeated
    // draws must still end at the one mission left.
    Mission::SetLV("daily", 1);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Quest::Choose().GetKey(), "repeat");
}

} // namespace

} // namespace wl
