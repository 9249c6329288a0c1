/*
 * Fills the skin table, keeping only the bonuses a row really has, and looks those bonuses up by
 * skin key, while the wardrobe base deals with owning and storing skins.
 */
#include "model/equipment/FishingRodSkin.h"

#include "model/equipment/Wardrobe.inl"

namespace wl {

template class Wardrobe<FishingRodSkin>;

void FishingRodSkin::ADD(const CsvRow& row)
{
    constexpr int BonusCnt = 2;

    CsvCursor cells(row);
    const int key = cells.Int();
    CSV skin{SkinRow::Read(cells), {}};
    for (int bonus = 0; bonus < BonusCnt; ++bonus) {
        const Stat stat = cells.Get<Stat>();
        const double value = cells.Double();
        // Both cells are read before this test, so an empty first bonus still leaves the cursor at
        // the second one.
        if (stat != Stat::None)
            skin._Stat.emplace_back(stat, value);
    }
    _CSV.Add(key, std::move(skin));
}

double FishingRodSkin::GetStat(int key, Stat stat)
{
    for (const auto& [bonus, value] : _CSV.At(key)._Stat)
        if (bonus == stat)
            return value;
    return 0;
}

std::vector<Stat> FishingRodSkin::GetStatList(int key)
{
    std::vector<Stat> stats;
    for (const auto& [stat, value] : _CSV.At(key)._Stat)
        stats.push_back(stat);
    return stats;
}

} // namespace wl
