/*
 * Holds the rules of a fishing battle: how a run grows harder, what its score records and pays,
 * what it costs, and how last season's ranks are paid out. Scores and ranks are read and written
 * through the BattleGame entry, so the same code serves every game.
 */
#include "model/modes/FishingBattle.h"

#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/modes/BattleGame.h"
#include "model/modes/BattleReward.h"
#include "model/modes/ExploreMode.h"
#include "model/modes/ExploreReward.h"

namespace wl {

namespace {

constexpr int MaxTasks = 8;
constexpr float TopSpeed = 5;

} // namespace

int FishingBattle::GetMissionLength(int base, int score)
{
    // From a base of 3, a score of 2 gives 5 tasks and a score of 9 stops at 8.
    return std::min(base + score, MaxTasks);
}

float FishingBattle::GetNextSpeed(const BattleGame& game, float speed)
{
    // The limit is tested before the step is added, so the last step may end slightly above it.
    return speed < TopSpeed ? speed + game._SpeedStep : speed;
}

int FishingBattle::Record(const BattleGame& game, int score)
{
    if (score > game._GetBest())
        game._SetBest(score, true);
    return game._GetBest();
}

std::vector<Resource> FishingBattle::GrantScoreRewards(int chapter, int score)
{
    std::vector<Resource> granted;
    // Stops at the first threshold out of reach, which relies on their ascending order: for 5, 10
    // and 20, a score of 12 grants two rewards. Row states are not consulted, so a second call
    // pays again.
    for (int num = 0; num < ExploreReward::GetCnt(chapter) && ExploreReward::GetScore(chapter, num) <= score; ++num)
        Append(granted, ExploreReward::GetReward(chapter, num).Receive());
    return granted;
}

void FishingBattle::Settle(int score)
{
    // A run that scores nothing costs nothing, yet still counts as played below.
    if (score > 0) {
        if (_isDaily)
            Player::UseBattleCount(1, true);
        else
            Cost::GetCost(Cost::FishingBattle).Use([] { ExploreMode::ReportPlay(1); });
        CounterFacts::Report(Stat::FishingBattle_Clear, 1);
    }
    CounterFacts::Report(Stat::FishingBattle_Play, 1);
}

std::vector<FishingBattle::RankPayment> FishingBattle::PayRanks()
{
    std::vector<RankPayment> payments;
    for (const BattleGame& game : BattleGame::GetAll()) {
        if (game._GetPrevRank() <= 0)
            continue;
        if (const std::optional<BattleReward::Payment> payment = BattleReward::FindPayment(game._GetPrevRank()))
            payments.push_back({payment->_Reward.Receive(), payment->_Message});
        // Cleared even when no row paid the rank, so the next call skips this game.
        game._SetPrevRank(0, true);
    }
    return payments;
}

} // namespace wl
