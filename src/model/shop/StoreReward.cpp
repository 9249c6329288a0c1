/*
 * Keeps the purchase count and the next step of the ladder, and sends a change to the server when
 * its caller asks. Claim pays the step and AddDailyReward moves on. The table has to be loaded
 * before the server's row, because SetDailyReward refuses a step that the table lacks.
 */
#include "model/shop/StoreReward.h"

#include "model/core/ResourceCells.h"

namespace wl {

const ServerTable StoreReward::_Server({
    ._Name = "T_StoreReward",
    ._Load = Load,
    ._Rows =
        [] {
            return std::vector{WireRow{{"DailyCount", _DailyCount}, {"DailyReward", _DailyReward}}};
        },
});

void StoreReward::Load(const WireRow& row)
{
    const int count = row.Int("DailyCount");
    // The step goes first: if it is refused, the count is left as it was.
    SetDailyReward(row.Int("DailyReward"), false);
    SetDailyCount(count, false);
}

void StoreReward::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    // The number of steps already loaded serves as the key, so steps run from 0 in file order.
    _CSV.Add(GetCnt(), {._Target = cells.Int(), ._Reward = ReadResource(cells)});
}

void StoreReward::Reset()
{
    _DailyCount = 0;
    _DailyReward = 0;
    _Counting = false;
}

void StoreReward::CountPurchase()
{
    if (_Counting)
        AddDailyCount(true);
}

void StoreReward::SetDailyCount(int value, bool network)
{
    _DailyCount = value;
    if (network)
        _Server.Upsert({{"DailyCount", value}});
}

void StoreReward::SetDailyReward(int value, bool network)
{
    if (!_CSV.Contains(value))
        throw Error("the purchase ladder has no step {}", value);
    _DailyReward = value;
    if (network)
        _Server.Upsert({{"DailyReward", value}});
}

void StoreReward::AddDailyReward(bool network)
{
    const bool last = _DailyReward + 1 == GetCnt();
    // With a last target of 10 and 12 purchases, 2 carry over. The step must not return to 0
    // before this, as it selects the target.
    if (last)
        SetDailyCount(_DailyCount - GetTarget(_DailyReward), true);
    SetDailyReward(last ? 0 : _DailyReward + 1, network);
}

std::vector<Resource> StoreReward::Claim()
{
    if (!GetRewardable())
        return {};
    std::vector<Resource> granted = GetReward(_DailyReward).Receive();
    AddDailyReward(true);
    return granted;
}

} // namespace wl
