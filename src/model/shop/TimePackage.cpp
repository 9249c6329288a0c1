/*
 * Starts timed offers when a counter reaches their value, and keeps the running ones in a list
 * sorted by expiry. CheckTimePackage finds the offers, SetTime stores the expiry and announces the
 * offer's place in the list, and SetAvailable inserts it. Saved expiries come back through
 * SetData, which needs the rows that Reset adds and the Store's purchase counts loaded before it.
 */
#include "model/shop/TimePackage.h"

#include "model/core/Accumulate.h"
#include "model/core/Notice.h"
#include "model/core/SystemMgr.h"
#include "model/online/CsvRow.h"
#include "model/shop/Store.h"

#include <algorithm>

namespace wl {

const ServerTable TimePackage::_Server({
    ._Name = "T_TimePackage",
    ._Keys = {"ProductID"},
    ._Load = [](const WireRow& row) { SetData(row.Text("ProductID"), row.Double("Time")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow TimePackage::BuildRow(const std::string& productID)
{
    return {{"ProductID", GetProductID(productID)}, {"Time", GetTime(productID)}};
}

void TimePackage::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    _CSV.Add(Store::MakeProductID(row.Text(0)), {._ProductID = cells.Text(),
                                                 ._TimeType = cells.Get<Stat>(),
                                                 ._TimeValue = cells.Int(),
                                                 ._TimeLimit = cells.Int()});
}

void TimePackage::Reset()
{
    _Data.Clear();
    _AvailableList.clear();
    for (const std::string& productID : _CSV.Keys())
        _Data.Add(productID);
}

void TimePackage::SetData(std::string_view shortID, double time)
{
    const std::string productID = Store::MakeProductID(shortID);
    _Data.At(productID) = time;
    // An expired or bought offer keeps its saved time but stays off the list.
    if (time > SystemMgr::GetTimestamp() && Store::GetData(productID) <= 0)
        SetAvailable(productID);
}

void TimePackage::CheckTimePackage(Stat timeType)
{
    // The counter has to equal the value: an offer at 50 starts at 50, and a check at 51 passes it
    // by.
    for (const auto& [productID, offer] : _CSV)
        if (offer._TimeType == timeType && offer._TimeValue == Accumulate::GetData(timeType))
            SetTime(productID, SystemMgr::GetTimestamp() + offer._TimeLimit, true);
}

void TimePackage::SetTime(const std::string& productID, double expiry, bool network)
{
    // A time other than 0 means that the offer has already started, so a later trigger leaves its
    // expiry alone.
    if (GetTime(productID) != 0 || Store::GetData(productID) > 0)
        return;
    _Data.At(productID) = expiry;
    _OnOffer.Emit(SetAvailable(productID));
    if (network)
        _Server.Upsert(BuildRow(productID));
}

int TimePackage::SetAvailable(const std::string& productID)
{
    // The new expiry has to be stored already, as the search goes by it. Among equal times the new
    // one goes last: a second 200 joins 100, 200, 300 at position 2.
    const auto place = std::ranges::upper_bound(_AvailableList, GetTime(productID), {}, GetTime);
    // Worked out before the insertion, which may invalidate the iterator.
    const auto position = static_cast<int>(place - _AvailableList.begin());
    _AvailableList.insert(place, productID);
    return position;
}

void TimePackage::CheckAvailable()
{
    std::erase_if(_AvailableList,
                  [](const std::string& productID) { return GetTime(productID) < SystemMgr::GetTimestamp(); });
}

double TimePackage::GetRemainTime(const std::string& productID)
{
    return GetTime(productID) - SystemMgr::GetTimestamp();
}

bool TimePackage::Check(const std::string& productID)
{
    if (!Store::Check(productID, true))
        return false;
    const bool running = GetRemainTime(productID) > 0;
    if (!running)
        Notice::ToastKey("TimePackage_msg_1");
    return running;
}

std::string TimePackage::GetAvailableTime()
{
    constexpr double UrgentSeconds = 600;

    if (_AvailableList.empty())
        return {};
    // An expired offer stays in the list until CheckAvailable runs, and hh_mm_ss drops the sign,
    // so without the floor its clock would count up.
    const double left = std::max(0.0, GetRemainTime(_AvailableList.front()));
    const std::chrono::hh_mm_ss clock(std::chrono::seconds(static_cast<std::int64_t>(left)));
    // Fractions are cut, so 3725.9 seconds show as 01:02:05. Hours do not wrap at a day: 90000
    // seconds show as 25:00:00. At 600 seconds or less the colour tag goes in front.
    return fmt::format("{}{:02}:{:02}:{:02}", left <= UrgentSeconds ? "[FF0000]" : "", clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

} // namespace wl
