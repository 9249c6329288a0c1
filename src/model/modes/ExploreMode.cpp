/*
 * Describes the hub's modes in a constant table and runs the steps they share: unlocking, working
 * out a reward, settling a cleared run and sweeping. Progress lives in Player and is reached
 * through function pointers that some modes leave null. A run's reward is worked out first and
 * handed to Settle, which grants that very reward instead of computing it again.
 */
#include "model/modes/ExploreMode.h"

#include "base/Log.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/modes/SanctuaryScore.h"
#include "model/shop/RandomBox.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/Stage.h"

#include <algorithm>
#include <array>

namespace wl {

namespace {

constexpr int NoChapter = 0;
constexpr double MaxSweeps = 10;

using Dot = Item::RedDot;

// Get uses the page as an index, so the entries must stand in the order of ExplorePage. The
// sanctuary and the battle name no progress functions, which makes GetProgress answer 0 for them.
constexpr std::array<ExploreMode, ExplorePage::Count> Modes{{
    {ExplorePage::Lake, "StardustLake", ChapterKey::StardustLake, GameState::Lake, Item::LakeTicket, Cost::StardustLake,
     Dot::Lake, Player::GetStardustLake, Player::AddStardustLake},
    {ExplorePage::Planet, "MagicPlanet", ChapterKey::MagicPlanet, GameState::Planet, Item::PlanetTicket,
     Cost::MagicPlanet, Dot::Planet, Player::GetMagicPlanet, Player::AddMagicPlanet},
    {ExplorePage::Hunt, "TreasureHunt", ChapterKey::TreasureHunt, GameState::Hunt, Item::HuntTicket, Cost::TreasureHunt,
     Dot::Hunt, Player::GetTreasureHunt, Player::AddTreasureHunt},
    {ExplorePage::Collect, "ElementCollect", ChapterKey::ElementCollect, GameState::Collect, Item::CollectTicket,
     Cost::ElementCollect, Dot::Collect, Player::GetElementCollect, Player::AddElementCollect},
    {ExplorePage::Sanctuary, "Sanctuary", ChapterKey::Sanctuary, GameState::Sanctuary, Item::SanctuaryTicket,
     Cost::Sanctuary, Dot::Sanctuary},
    {ExplorePage::Battle, "FishingBattle", NoChapter, GameState::Battle, Item::BattleTicket, Cost::FishingBattle,
     Dot::Battle},
    {ExplorePage::Mine, "GoldMine", ChapterKey::GoldMine, GameState::Mine, Item::MineTicket, Cost::GoldMine, Dot::Mine,
     Player::GetGoldMine, Player::AddGoldMine},
}};

} // namespace

const ExploreMode& ExploreMode::Get(int page)
{
    return Modes.at(page);
}

const ExploreMode& ExploreMode::OfChapter(int chapter)
{
    const auto mode = std::ranges::find(Modes, chapter, &ExploreMode::_Chapter);
    if (mode == Modes.end())
        throw Error("Chapter {} is no explore mode's", chapter);
    return *mode;
}

void ExploreMode::ReportPlay(int runs)
{
    CounterFacts::Report(Stat::Explorer_Play, runs);
}

std::string ExploreMode::GetUnlockKey() const
{
    return fmt::format("Unlock_{}", _Name);
}

bool ExploreMode::IsUnlocked() const
{
    return Config::IsStageUnlocked(GetUnlockKey());
}

bool ExploreMode::IsLastStage(int stage) const
{
    // Stages count from 0, so a maximum of 50 makes stage 49 the last.
    return stage + 1 == Config::GetValue(fmt::format("Max_{}", _Name));
}

Resource ExploreMode::GetClearReward(int stage) const
{
    if (_Page == ExplorePage::Sanctuary)
        return SanctuaryScore::GetReward(Player::GetSanctuary());

    Resource reward = Stage::GetReward0(_Chapter, stage);
    // The mine pays gold whatever item its row names. A row value of 1000 with a gold_inc of 200
    // pays 2000.
    if (_Page == ExplorePage::Mine)
        return {DataType::Item, Item::Gold, reward.GetDataValue() * Player::GetStat(Stat::gold_inc) / 100};
    // This stat is a percentage as well: 200 doubles the reward.
    if (_Page == ExplorePage::Lake)
        reward.SetMultiple(Player::GetStat(Stat::mat_enchan_inc) / 100);
    return reward;
}

Resource ExploreMode::DrawClearReward(int stage) const
{
    Resource reward = GetClearReward(stage);
    const bool opensEarly = _Page == ExplorePage::Hunt || _Page == ExplorePage::Collect;
    if (!opensEarly || reward.GetDataType() != DataType::RandomBox)
        return reward;
    // The result has to be kept and passed to Settle, because another call may draw something
    // else. If the box yields nothing, the unopened box is the reward.
    const std::vector<Resource> drawn = RandomBox::GetData(reward.GetDataKey(), reward.GetDataValue());
    return drawn.empty() ? reward : drawn.front();
}

void ExploreMode::Settle(int stage, const Resource& reward) const
{
    // The play is counted in the callback given to Use, which ties it to the payment.
    const auto pay = [this] { GetCost().Use([] { ReportPlay(1); }); };
    // The sanctuary must leave early. Its progress is always 0, so stage 0 would match the test
    // below and call a null _AddProgress.
    if (_Page == ExplorePage::Sanctuary) {
        pay();
        reward.Receive();
        return;
    }
    // Only the stage at the edge of progress opens another. With progress at 5, clearing stage 5
    // moves it on and replaying stage 3 does not.
    if (stage == GetProgress())
        _AddProgress(true);
    reward.Receive();
    pay();
}

std::optional<int> ExploreMode::GetSweepStage() const
{
    // The sanctuary has a single stage and no progress count, so a best damage above 0 stands for
    // having cleared it.
    if (_Page == ExplorePage::Sanctuary && Player::GetSanctuary() > 0)
        return 0;
    if (GetProgress() > 0)
        return GetProgress() - 1;
    return std::nullopt;
}

int ExploreMode::GetMaxSweeps() const
{
    // Holding 3 tickets allows 3 sweeps, and holding 25 allows 10. Sweep itself checks only the
    // tickets, so whoever chooses the number of runs has to apply this limit.
    return static_cast<int>(std::min(Item::GetValue(_Ticket), MaxSweeps));
}

std::optional<std::vector<Resource>> ExploreMode::Sweep(int stage, int runs) const
{
    const Resource tickets(DataType::Item, _Ticket, runs);
    // The whole number of tickets is checked before anything is granted, so a shortage never
    // leaves a sweep half paid.
    if (!tickets.Check(true))
        return std::nullopt;

    std::vector<Resource> granted;
    for (int run = 0; run < runs; ++run)
        Append(granted, GetClearReward(stage).Receive());
    tickets.Use([runs] { ReportPlay(runs); });
    return granted;
}

} // namespace wl
