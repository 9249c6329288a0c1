/*
 * Reads each skin's row into a map from stat to value, and compares skins through it. StatColumns
 * fixes the order of the stat cells, so a change to the file's columns has to be matched there,
 * and both stat lists come out in that order.
 */
#include "model/growth/Skin.h"

#include "model/equipment/Wardrobe.inl"

namespace wl {

namespace {

using enum Stat;

/// In the order of the file, which is not quite that of Stat.
// clang-format off
constexpr Stat StatColumns[] = {
    STR, DEX, WIS, VIT, atk, hp, hp_gen, atk_spd, cri_dmg, cri_chan, criEx_chan, criEx_dmg, acc, pen, exp_inc, gold_inc,
    skill_inc, delay_dec, atk_inc, atk_wp_inc, hos_dmg_inc, hos_time_inc, enemy_hp_dec, mat_inc, mat_wp_inc,
    mat_spe_inc, mat_sk_inc, mat_enchan_inc, mat_fire_inc, mat_water_inc, mat_wind_inc, mat_land_inc, eqg_cost_dec,
    upg_cost_dec, dmg_dec, dmg_fire_inc, dmg_water_inc, dmg_wind_inc, dmg_land_inc, atk_per, hp_inc, hp_per, eva,
    hp_gen_per, expEX_inc, goldEx_inc, boss_dmg_inc,
};
// clang-format on

constexpr Stat Unlisted[] = {STR, DEX, WIS, VIT, mat_spe_inc, mat_sk_inc};

} // namespace

// The one instantiation that the extern declaration in the header relies on; it needs the member
// bodies from Wardrobe.inl.
template class Wardrobe<Skin>;

void Skin::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    // The look's cells stand before the stats, so Read has to run before the loop.
    CSV skin{SkinRow::Read(cells), KeyedRows<Stat, double>(Name)};
    for (Stat stat : StatColumns)
        skin._Stat.Add(stat, cells.Double());
    _CSV.Add(key, std::move(skin));
}

std::vector<Stat> Skin::GetStatList()
{
    std::vector<Stat> stats;
    for (Stat stat : StatColumns)
        if (std::ranges::count(Unlisted, stat) == 0)
            stats.push_back(stat);
    return stats;
}

std::vector<Stat> Skin::GetStatList(int key)
{
    std::vector<Stat> stats;
    // Equal values do not count, so the base skin itself gets an empty list. atk_wp_inc is left
    // out even where it is higher.
    for (Stat stat : StatColumns)
        if (stat != atk_wp_inc && GetStat(key, stat) > GetStat(BaseSkin, stat))
            stats.push_back(stat);
    return stats;
}

} // namespace wl
