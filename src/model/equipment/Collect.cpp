/*
 * Tracks how far each species has come, from missing through collected to claimed, and keeps the
 * list of waiting rewards in step. `SetValue` is the path for server rows and play alike; only
 * calls with `network` are sent back.
 */
#include "model/equipment/Collect.h"

#include "model/core/ResourceCells.h"
#include "model/online/CSVMgr.h"

namespace wl {

const ServerTable Collect::_Server({
    ._Name = "T_Collect",
    ._Keys = {"CollectKey"},
    ._Load = [](const WireRow& row) { SetValue(row.Text("CollectKey"), row.Int("CollectValue"), false); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Collect::BuildRow(const std::string& key)
{
    return {{"CollectKey", key}, {"CollectValue", GetValue(key)}};
}

void Collect::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const std::string& key = cells.Text();
    // Braced initializers run from left to right, so the cells are read in column order.
    _CSV.Add(key, {._Name = cells.Text(), ._Desc = cells.Text(), ._Reward = ReadResource(cells)});
}

std::string Collect::GetName(const std::string& key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

std::string Collect::GetDesc(const std::string& key)
{
    return CSVMgr::GetString(_CSV.At(key)._Desc);
}

void Collect::Reset()
{
    _Data.Clear();
    _RewardableList.Clear();
    // Gives each table key an entry, so the table must be loaded before this runs.
    for (const std::string& key : _CSV.Keys())
        _Data.Add(key, BookState::Missing);
}

void Collect::SetValue(const std::string& key, int value, bool network)
{
    if (GetValue(key) >= value)
        return;
    _Data.At(key) = value;
    if (network)
        _Server.Upsert(BuildRow(key));
    // The reward list is updated before the listeners run, so they see the new state.
    CheckRewardable(key);
    Listener(key);
    Listener("Guide");
}

void Collect::CheckRewardable(const std::string& key)
{
    _RewardableList.Set(key, GetValue(key) == BookState::Collected);
}

int Collect::CountFrom(int state)
{
    // Counts by threshold, so claimed entries are among the collected ones.
    return static_cast<int>(
        std::ranges::count_if(_Data.Keys(), [state](const std::string& key) { return GetValue(key) >= state; }));
}

} // namespace wl
