/*
 * Keeps an expiry time for each pass and compares it with the present time to tell whether the
 * pass runs. Reset gives every pass of the table an expiry of 0, so the table must be filled
 * first; stored rows then replace those. A purchase moves the expiry on and sends the row to the
 * server.
 */
#include "model/shop/Monthly.h"

#include "model/core/Notice.h"
#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"

#include <algorithm>

namespace wl {

const ServerTable Monthly::_Server({
    ._Name = "T_Monthly",
    ._Keys = {"MonthlyKey"},
    ._Load = [](const WireRow& row) { SetValue(row.Int("MonthlyKey"), row.Double("MonthlyTime")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Monthly::BuildRow(int key)
{
    return {{"MonthlyKey", key}, {"MonthlyTime", GetValue(key)}};
}

void Monthly::ADD(const CsvRow& row)
{
    constexpr int RewardSlots = 10;

    CsvCursor cells(row);
    // Read ahead of the call, because the order in which arguments are evaluated is not fixed;
    // inside the braces below, cells are read left to right.
    const int key = cells.Int();
    _CSV.Add(key, {._Texture = cells.Text(),
                   ._Name = cells.Text(),
                   ._Desc = cells.Text(),
                   ._Time = cells.Double(),
                   ._Reward = ReadResources(cells, RewardSlots)});
}

const Picture* Monthly::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Monthly", _CSV.At(key)._Texture);
}

std::string Monthly::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

std::string Monthly::GetDesc(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Desc);
}

void Monthly::Reset()
{
    _Data.Clear();
    for (int key : _CSV.Keys())
        _Data.Add(key);
}

void Monthly::AddValue(int key)
{
    // With the time at 1000 and 500 seconds a purchase, an expiry of 1200 becomes 1700, while one
    // of 0 or 900 becomes 1500.
    SetValue(key, std::max(GetValue(key), SystemMgr::GetTimestamp()) + GetTime(key));
    _Server.Upsert(BuildRow(key));
}

void Monthly::CheckMonthly()
{
    std::vector<Resource> granted;
    // Nothing here records that a day was paid, so every call pays again and the caller must keep
    // it to once a day.
    for (int key : _Data.Keys())
        if (GetValue(key) > SystemMgr::GetTimestamp())
            for (const Resource& reward : GetReward(key))
                Append(granted, reward.Receive());
    if (!granted.empty())
        Notice::Reward(granted);
}

} // namespace wl
