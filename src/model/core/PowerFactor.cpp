#include "model/core/PowerFactor.h"

#include "model/core/CounterFacts.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/FishingRod.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

#include <cmath>

namespace wl {

namespace {

struct Row {
    Stat _Key;
    double _Value;
};

KeyedRows<int, Row> rows("PowerFactor");
double power = 0;
bool stale = false;
int holds = 0;

/// The character stats, of which the player has a total: the skin table has a column for each.
bool HasTotal(Stat stat)
{
    return stat <= Stat::criEx_chan || (stat >= Stat::acc && stat <= Stat::boss_dmg_inc) || stat == Stat::eva;
}

double GetWeighedStat(Stat stat)
{
    return stat == Stat::atk_per ? PowerFactor::GetAtkPer() : Player::GetStat(stat);
}

double Sum()
{
    double sum = 0;
    for (const auto& [index, row] : rows)
        sum += GetWeighedStat(row._Key) * row._Value;
    return sum;
}

} // namespace

Query<double(Stat)> PowerFactor::_CatStat(Player::GetStat);

void PowerFactor::Clear()
{
    rows.Clear();
    power = 0;
    stale = false;
}

void PowerFactor::ADD(const CsvRow& row)
{
    const Stat stat = row.Get<Stat>(0);
    if (!HasTotal(stat))
        row.Refuse(0, "the player has no total of this stat");
    rows.Add(rows.Size(), {stat, row.Double(1)});
}

int PowerFactor::GetCnt()
{
    return rows.Size();
}

Stat PowerFactor::GetKey(int index)
{
    return rows.At(index)._Key;
}

double PowerFactor::GetAtkPer()
{
    const double rod = FishingRod::GetAtkPer(Player::GetFishingRod(), 0);
    // In this order, so that the screens and the power round alike.
    return _CatStat(Stat::atk_per) + Player::GetStat(Stat::atk_wp_inc) / -100 * rod + rod;
}

void PowerFactor::SetPower()
{
    stale = false;
    const double sum = Sum();
    // The change is shown in whole units: one of less than a unit would read "(+0)", so it is not shown at all.
    if (power > 0 && std::abs(sum - power) >= 1)
        Notice::PowerToast(sum, sum - power);
    power = sum;
    CounterFacts::Report(Stat::Cat_PowerUp, sum);
    Listener(ChangeKey);
}

double PowerFactor::GetPower()
{
    return power;
}

void PowerFactor::MarkStale()
{
    stale = true;
}

void PowerFactor::Settle()
{
    // Until the stage screen first computes it there is nothing to keep up to date.
    if (!stale || power == 0 || holds > 0)
        return;
    stale = false;
    // A power that has not moved would only say again what every screen and event already has.
    if (Sum() != power)
        SetPower();
}

PowerFactor::Hold::Hold()
{
    ++holds;
}

PowerFactor::Hold::~Hold()
{
    --holds;
}

} // namespace wl
