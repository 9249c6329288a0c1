/*
 * Turns a catch into rewards: it builds them from the current stage and the player's bonus stats,
 * grants them, and returns the list for display. GetBasics only builds, and its result goes
 * through Grant, whereas PayDrops grants as it rolls. The three Pay functions differ in what they
 * add: landed fish and swimmers roll for drops and raise potential, while landed fish and bosses
 * enter the collection book. ClearStage is separate and handles progress, not rewards.
 */
#include "model/stage/CatchReward.h"

#include "engine/Random.h"
#include "model/core/Accumulate.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PlayerRows.h"
#include "model/equipment/Collect.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Fish.h"
#include "model/stage/Stage.h"

namespace wl::CatchReward {

namespace {

using Rewards = std::vector<Resource>;

// Takes the reward by value and scales its multiplier, leaving the base value alone. Factors
// therefore stack: a multiplier of 1 with 1.5 and then 2 becomes 3.
Resource Times(Resource reward, double factor)
{
    reward.SetMultiple(reward.GetMultiple() * factor);
    return reward;
}

// An element outside the four, such as None, gets 1 and so leaves the reward unchanged.
double ElementFactor(Attribute element)
{
    switch (element) {
    case Attribute::Fire: return Factor(Stat::mat_fire_inc);
    case Attribute::Water: return Factor(Stat::mat_water_inc);
    case Attribute::Wind: return Factor(Stat::mat_wind_inc);
    case Attribute::Land: return Factor(Stat::mat_land_inc);
    default: return 1;
    }
}

/// Experience, gold, and the species' own reward, which takes bonuses only if it is an element.
Rewards GetBasics(const std::string& fishKey, int count)
{
    const Resource exp(DataType::Item, Item::Exp, Stage::GetSeedEXP(Player::GetStageNow()));
    Resource own = Fish::GetReward(fishKey);
    if (own.GetDataType() == DataType::Element)
        own = Times(own, Factor(Stat::mat_inc) * ElementFactor(Fish::GetAttribute(fishKey)) * count);
    return {Times(exp, Factor(Stat::exp_inc) * Factor(Stat::expEX_inc) * count), Times(GetGold(), count), own};
}

void Grant(const Rewards& rewards)
{
    for (const Resource& reward : rewards)
        reward.Receive();
}

/// Rolls for the rod and the two chance drops, and grants what falls.
Rewards PayDrops(double rodChance, int count)
{
    const int stage = Player::GetStageNow();
    Rewards drops;
    const auto roll = [&drops](double chance, int scale, const Resource& drop) {
        // A drop falls when the roll is below the chance: on a scale of 100, a chance of 25 passes
        // for 0 to 24, and a chance of 0 never passes. The drop is received here, so callers must
        // not grant the returned list again.
        if (Random::Range(0, scale) < chance)
            drops.emplace_back(drop).Receive();
    };
    // The three rolls are independent, so one catch can yield none, some or all of them.
    roll(rodChance, Stage::WeaponChanceScale, Resource(DataType::FishingRod, Stage::GetDropWeapon(stage), count));
    roll(Stage::GetReward1Per(stage), Stage::DropChanceScale, Times(Stage::GetReward1(stage), count));
    roll(Stage::GetReward0Per(stage), Stage::DropChanceScale,
         Times(Stage::GetReward0(stage), Factor(Stat::mat_enchan_inc) * count));
    return drops;
}

void ReportCatch()
{
    CounterFacts::Report(Stat::Fishing_Play, 1);
}

void AddPotential()
{
    for (int colleague = 0; colleague < ColleagueType::Count; ++colleague)
        ColleagueType::AddPotential(colleague);
}

} // namespace

double Factor(Stat stat)
{
    return Player::GetStat(stat) / 100;
}

Resource GetGold()
{
    const Resource gold(DataType::Item, Item::Gold, Stage::GetSeedGold(Player::GetStageNow()));
    // The two bonuses multiply: stats of 150 and 200 give 1.5 times 2, or three times the stage's
    // gold.
    return Times(gold, Factor(Stat::gold_inc) * Factor(Stat::goldEx_inc));
}

void MarkCaught(const std::string& fishKey)
{
    Collect::SetValue(Fish::GetCollect(fishKey), BookState::Collected, true);
}

std::vector<Resource> PayLanded(const std::string& fishKey, int count, double rillingGold)
{
    Rewards rewards = GetBasics(fishKey, count);
    const Resource bonus = Times(Resource(DataType::Bonus, Item::Gold, std::trunc(rillingGold)), count);
    Grant(rewards);
    // The bonus is granted apart from the list so that it can be appended after the drops and
    // shown last.
    bonus.Receive();
    const double rodChance = std::trunc(Factor(Stat::mat_wp_inc) * Stage::GetPerWeapon(Player::GetStageNow()));
    // Appended after Grant has run, because these drops are already paid; joining them earlier
    // would pay them twice.
    Append(rewards, PayDrops(rodChance, count));
    rewards.push_back(bonus);

    ReportCatch();
    Player::AddLeast(1);
    AddPotential();
    MarkCaught(fishKey);
    return rewards;
}

std::vector<Resource> PaySwimmer(const std::string& fishKey)
{
    Rewards rewards = GetBasics(fishKey, 1);
    Grant(rewards);
    Append(rewards, PayDrops(Player::GetStat(Stat::mat_wp_inc), 1));
    ReportCatch();
    AddPotential();
    return rewards;
}

std::vector<Resource> PayBoss(const std::string& fishKey, double rillingGold)
{
    Rewards rewards = GetBasics(fishKey, 1);
    // Added before Grant, so the one call below pays the bonus together with the basics.
    rewards.emplace_back(DataType::Bonus, Item::Gold, rillingGold);
    Grant(rewards);
    MarkCaught(fishKey);
    return rewards;
}

void ClearStage()
{
    Player::AddStage(1);
    Accumulate::AddData(Stat::StageClear, 1);
    // GetStage is read after AddStage has raised it. With 10 stages, a value of 9 still has a next
    // stage, while 10 does not, and the stage being played stays the next one.
    const bool hasNext = Player::GetStage() < Stage::GetCnt();
    Player::SetNext(Player::GetChapterNow(), hasNext ? Player::GetStage() : Player::GetStageNow(), false);
    // The move itself waits for the result to close; saved only then, it would be lost to a game closed before.
    if (hasNext)
        PlayerRows::UpdatePlace(Player::GetNextChapter(), Player::GetNextStage());
}

} // namespace wl::CatchReward
