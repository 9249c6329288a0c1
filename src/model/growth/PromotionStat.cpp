/*
 * Keeps a grid of rolled lines, a group for each preset with a slot for each tier, and treats as
 * open the slots up to the player's tier. Reset has to build the grid first, since loading and
 * rolling write into slots that already exist. Both write through SetData, which refreshes the
 * preset's badge flag, and a change reaches the server when Save upserts the whole preset.
 */
#include "model/growth/PromotionStat.h"

#include "model/core/Item.h"
#include "model/growth/Tier.h"

#include <algorithm>
#include <ranges>

namespace wl {

namespace {

constexpr std::string_view StatColumn = "PromotionStat";
constexpr std::string_view ValueColumn = "PromotionStatValue";
constexpr std::string_view LockColumn = "PromotionStatLock";

int CountOpenLines()
{
    return Player::GetTier() + 1;
}

} // namespace

const ServerTable PromotionStat::_Server({
    ._Name = "T_Promotion",
    ._Keys = {"PromotionPreset"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
    ._FeedsStats = true,
});

void PromotionStat::LoadRow(const WireRow& row)
{
    const int preset = row.Int("PromotionPreset");
    // A row saved before the game had so many tiers lacks the last lines, which are empty.
    std::vector<Data> lines;
    // Stops at the first missing column, and the slots after it keep what they held. The bound
    // comes from the tier, so Player's tier has to be in place before this row is loaded.
    for (int index = 0; index < CountOpenLines() && row.Has(Numbered(StatColumn, index)); ++index)
        lines.push_back({row.Get<Stat>(Numbered(StatColumn, index)), row.Double(Numbered(ValueColumn, index)),
                         row.Int(Numbered(LockColumn, index))});

    for (int index = 0; const Data& line : lines)
        SetData(preset, index++, line._Stat, line._StatValue, line._Lock);
}

WireRow PromotionStat::BuildRow(int preset)
{
    WireRow row{{"PromotionPreset", preset}};
    // Goes over every slot, closed ones too, whereas LoadRow takes back just the open ones.
    for (int index = 0; index < _Data.Size(preset); ++index) {
        row.Set(Numbered(StatColumn, index), GetStat(preset, index));
        row.Set(Numbered(ValueColumn, index), GetStatValue(preset, index));
        row.Set(Numbered(LockColumn, index), GetLock(preset, index));
    }
    return row;
}

void PromotionStat::Save(int preset)
{
    _Server.Upsert(BuildRow(preset));
}

void PromotionStat::Reset()
{
    _Data.Clear();
    _Changeable = {};
    for (int preset = 0; preset < Player::PromotionPresetCnt; ++preset)
        for (int tier = 0; tier < Tier::GetCnt(); ++tier)
            _Data.Add(preset, {._Stat = Stat::None, ._StatValue = 0, ._Lock = 0});
}

void PromotionStat::SetData(int preset, int index, Stat stat, double value, int lock)
{
    _Data.At(preset, index) = {._Stat = stat, ._StatValue = value, ._Lock = lock};
    CheckChangeable(preset);
}

void PromotionStat::SetPromotionStat(int preset, int index, Stat stat, double value)
{
    SetData(preset, index, stat, value, GetLock(preset, index));
}

void PromotionStat::SetLock(int preset, int index)
{
    _Data.At(preset, index)._Lock = GetLock(preset, index) == 0 ? 1 : 0;
    Save(preset);
}

// The flag is stored, not worked out on reading: a rise in tier opens another line, but the badge
// takes it into account only after the next call.
void PromotionStat::CheckChangeable(int preset)
{
    // Reset gives an empty line the value 0, so a value not above 0 stands for a line still to be
    // rolled.
    _Changeable.at(preset) = std::ranges::any_of(std::views::iota(0, CountOpenLines()),
                                                 [preset](int index) { return GetStatValue(preset, index) <= 0; });
}

bool PromotionStat::GetChangeable()
{
    return std::ranges::any_of(_Changeable, std::identity());
}

double PromotionStat::SumLines(int preset, int count, Stat stat)
{
    // Lines with the same stat add up: two of them with 5 and 7 give 12.
    double sum = 0;
    for (int index = 0; index < count; ++index)
        if (GetStat(preset, index) == stat)
            sum += GetStatValue(preset, index);
    return sum;
}

double PromotionStat::GetPresetStatValue(Stat stat)
{
    return SumLines(Player::GetPromotionPreset(), CountOpenLines(), stat);
}

double PromotionStat::GetPromotionStatValue(int preset, Stat stat)
{
    return SumLines(preset, _Data.Size(preset), stat);
}

bool PromotionStat::GetIsPower(int preset)
{
    // Locked lines are left out because a reroll keeps them. Closed lines are looked at too, but
    // one that still holds Stat::None does not count as strong.
    return std::ranges::any_of(std::views::iota(0, _Data.Size(preset)), [preset](int index) {
        return GetLock(preset, index) == 0 && GetIsPowerStat(GetStat(preset, index), GetStatValue(preset, index));
    });
}

void PromotionStat::ToggleLock(int preset, int index)
{
    // A lock on an empty line would keep it from being rolled and still raise the price of the
    // others.
    if (Tier::IsReached(index) && GetStat(preset, index) != Stat::None)
        SetLock(preset, index);
}

int PromotionStat::CountLocks(int preset)
{
    int locks = 0;
    // Adding up works as counting because a lock is 0 or 1. IsAllLocked and the price both depend
    // on that.
    for (int index = 0; index < CountOpenLines(); ++index)
        locks += GetLock(preset, index);
    return locks;
}

bool PromotionStat::IsAllLocked(int preset)
{
    return CountLocks(preset) == CountOpenLines();
}

Resource PromotionStat::GetRerollCost(int preset)
{
    constexpr double BaseCubes = 30;
    constexpr double CubesPerLock = 30;
    // With no locks this is 30 cubes, with two locks 30 + 30 * 2 = 90.
    return {DataType::Item, Item::MagicCube, BaseCubes + CubesPerLock * CountLocks(preset)};
}

bool PromotionStat::Reroll(int preset)
{
    const Resource cost = GetRerollCost(preset);
    if (IsAllLocked(preset) || !cost.Check(true))
        return false;

    for (int index = 0; index < CountOpenLines(); ++index) {
        if (GetLock(preset, index) != 0)
            continue;
        // The stat is drawn first, because the range of the value depends on it. Each draw is made
        // from the whole table, so several lines can get the same stat.
        const Stat stat = GetRandStatType();
        SetPromotionStat(preset, index, stat, GetRandStatValue(stat));
    }
    Save(preset);
    cost.Use();
    return true;
}

} // namespace wl
