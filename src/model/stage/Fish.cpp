/*
 * Loads the species table and works out from it what a fight, the idle reward and the swimming
 * background need. ADD stores a base and a growth for each combat stat, and GetStat combines them
 * with the current stage's fish level at each call, so its result changes as the stage does. The
 * swimming getters go through one table of size classes, chosen by the species' size.
 */
#include "model/stage/Fish.h"

#include "engine/Random.h"
#include "model/core/Reduction.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/stage/Stage.h"

#include <cmath>

namespace wl {

namespace {

/// In the order of their columns.
constexpr std::array CombatStats = {Stat::hp, Stat::def, Stat::eva, Stat::acc};

struct Advantage {
    Attribute _Attack, _Beats;
    Stat _Stat;
};

constexpr Advantage Advantages[] = {
    {Attribute::Fire, Attribute::Wind, Stat::dmg_fire_inc},
    {Attribute::Water, Attribute::Fire, Stat::dmg_water_inc},
    {Attribute::Wind, Attribute::Land, Stat::dmg_wind_inc},
    {Attribute::Land, Attribute::Water, Stat::dmg_land_inc},
};

struct SizeClass {
    float _Scale;
    int _FewestSpawned, _MostSpawned;
    int _Limit;
};

// Sizes count from 1. Any other size gets a class of zeros, so its scale, spawn count and limit
// are all 0.
SizeClass GetSizeClass(int size)
{
    constexpr SizeClass Classes[] = {{0.3f, 5, 7, 15}, {0.7f, 1, 1, 6}, {2.0f, 1, 1, 1}};
    return size >= 1 && size <= std::ssize(Classes) ? Classes[size - 1] : SizeClass{};
}

} // namespace

void Fish::Clear()
{
    _CSV.Clear();
}

void Fish::ADD(const CsvRow& row)
{
    KeyedRows<Stat, Growth> stats("fish");
    // Two cursors walk side by side: the bases start at column 2 and the growths at column 6, four
    // each, which leaves column 10 for the attribute. A stat added to CombatStats would shift
    // every column after it.
    CsvCursor bases(row, 2);
    CsvCursor growths(row, 6);
    for (Stat stat : CombatStats)
        stats.Add(stat, {bases.Double(), growths.Double()});

    _CSV.Add(row.Text(0), {
                              ._Texture = row.Text(1),
                              ._Stat = std::move(stats),
                              ._Attribute = static_cast<Attribute>(row.Int(10)),
                              ._Reward = ReadResource(row, 11),
                              ._AutoReward = row.Int(14),
                              ._Position = {row.Float(15), row.Float(16)},
                              ._Size = row.Int(17),
                          });
}

const Picture* Fish::GetTexture(const std::string& key)
{
    return ResourceMgr::GetTexture("Fish", _CSV.At(key)._Texture);
}

Stat Fish::GetAttribute(const std::string& key, Attribute attack)
{
    // Each element beats exactly one other, so at most one row can match: Fire against a Wind
    // species gives dmg_fire_inc, and Fire against Water gives None.
    for (const Advantage& advantage : Advantages)
        if (advantage._Attack == attack && advantage._Beats == GetAttribute(key))
            return advantage._Stat;
    return Stat::None;
}

double Fish::GetStat(const std::string& key, Stat stat)
{
    // Only the stats in CombatStats were stored by ADD, so no other may be asked for.
    const Growth& growth = _CSV.At(key)._Stat.At(stat);
    const double value = growth._Base + growth._PerLevel * Stage::GetFishLV();
    return stat == Stat::hp ? value * GetReducedShare(Stat::enemy_hp_dec) : value;
}

Resource Fish::GetAutoReward(const std::string& key, int minutes, int species)
{
    const CSV& fish = _CSV.At(key);
    // The product is made in doubles, so it cannot overflow an int, and the fraction is dropped:
    // 100 for 30 minutes among 7 species is 3000 / 7, which pays 428. No species pays 0 instead of
    // dividing by zero.
    const double amount = species == 0 ? 0 : std::trunc(static_cast<double>(fish._AutoReward) * minutes / species);
    return {fish._Reward.GetDataType(), fish._Reward.GetDataKey(), amount};
}

float Fish::GetScale(const std::string& key)
{
    return GetSizeClass(GetSize(key))._Scale;
}

int Fish::GetRegen(const std::string& key)
{
    const SizeClass size = GetSizeClass(GetSize(key));
    // The upper bound of Range is excluded, hence the 1: a small species draws 5, 6 or 7.
    return Random::Range(size._FewestSpawned, size._MostSpawned + 1);
}

int Fish::GetLimit(const std::string& key)
{
    return GetSizeClass(GetSize(key))._Limit;
}

} // namespace wl
