/*
 * Holds the event table and one progress number per event, and turns reported actions into
 * progress. An action enters through `CheckEvent`, which picks the running events whose target and
 * sub-target match, both read from the event's first mission. `SetValue` then stores and sends the
 * number and has `EventMission` renew its marks. Events that accumulate read a lifetime counter
 * instead of their number. `Reset` has to follow the loading of the table, since it makes the
 * progress entries that loading and reporting work on.
 */
#include "model/core/EventList.h"

#include "model/core/Accumulate.h"
#include "model/core/EventMission.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

namespace {

struct Row {
    std::string _Banner;
    std::string _Name;
    std::string _Desc;
    DateTime _StartDate;
    DateTime _EndDate;
    ResetType _Reset;
    bool _Accumulate;
};

KeyedRows<std::string, Row> rows("EventList");
KeyedRows<std::string, double> progress("EventList");

WireRow BuildRow(const std::string& id)
{
    // The reset type comes from the table and is sent along with the progress; `_Load` does not
    // read it back.
    return {{"EventID", id}, {"EventValue", progress.At(id)}, {"EventReset", EventList::GetEventReset(id)}};
}

const ServerTable server({
    ._Name = "T_EventList",
    ._Keys = {"EventID"},
    ._Load = [](const WireRow& row) { EventList::SetData(row.Text("EventID"), row.Double("EventValue")); },
    ._Rows = [] { return BuildRows(progress.Keys(), BuildRow); },
});

DateTime ReadDate(const CsvRow& row, int column)
{
    const std::optional<DateTime> date = ParseDateTime(row.Text(column));
    if (!date)
        row.Refuse(column, "expected a date as yyyy-MM-ddTHH:mm:ss");
    return *date;
}

} // namespace

void EventList::Clear()
{
    rows.Clear();
}

void EventList::ADD(const CsvRow& row)
{
    rows.Add(row.Text(0), {._Banner = row.Text(1),
                           ._Name = row.Text(2),
                           ._Desc = row.Text(3),
                           ._StartDate = ReadDate(row, 4),
                           ._EndDate = ReadDate(row, 5),
                           ._Reset = row.Get<ResetType>(6),
                           ._Accumulate = row.Int(7) != 0});
}

void EventList::Reset()
{
    progress.Clear();
    for (const std::string& id : rows.Keys())
        progress.Add(id, 0);
}

int EventList::GetCnt()
{
    return rows.Size();
}

std::vector<std::string> EventList::GetProductID()
{
    std::vector<std::string> ids = rows.Keys();
    // Erasing in place keeps the table order of the events that remain.
    std::erase_if(ids, std::not_fn(GetEventNow));
    return ids;
}

bool EventList::GetEventNow(const std::string& id)
{
    const DateTime now = SystemMgr::GetDateTime();
    // Both ends are exclusive: at the exact start or end the event does not run.
    return GetStartDate(id) < now && now < GetEndDate(id);
}

DateTime EventList::GetStartDate(const std::string& id)
{
    return rows.At(id)._StartDate;
}

DateTime EventList::GetEndDate(const std::string& id)
{
    return rows.At(id)._EndDate;
}

std::optional<DateTime> EventList::GetRoundEnd(const std::string& id)
{
    // A countdown of years tells the player nothing.
    constexpr std::chrono::days Standing{365};
    const DateTime end = GetEndDate(id);
    // An event that ends in 400 days gets no end here, one that ends in exactly 365 days does.
    if (end - SystemMgr::GetDateTime() > Standing)
        return std::nullopt;
    return end;
}

std::string EventList::GetRemainTime(const std::string& id)
{
    constexpr int units = 4;
    const std::optional<DateTime> end = GetRoundEnd(id);
    if (!end)
        return {};
    // Converts the milliseconds to seconds with a fraction, as `GetTime` is given a number of
    // seconds.
    const std::chrono::duration<double> left = *end - SystemMgr::GetDateTime();
    return CSVMgr::GetString("RemainingTime") + " " + SystemMgr::GetTime(left.count(), units);
}

const Picture* EventList::GetBanner(const std::string& id)
{
    return ResourceMgr::GetTexture("Store", rows.At(id)._Banner);
}

std::string EventList::GetName(const std::string& id)
{
    return CSVMgr::GetString(rows.At(id)._Name);
}

std::string EventList::GetDesc(const std::string& id)
{
    return CSVMgr::GetString(rows.At(id)._Desc);
}

ResetType EventList::GetEventReset(const std::string& id)
{
    return rows.At(id)._Reset;
}

bool EventList::GetAccumulate(const std::string& id)
{
    return rows.At(id)._Accumulate;
}

double EventList::GetValue(const std::string& id)
{
    // An accumulating event can therefore start with progress, from what the counter held before
    // the event began.
    return GetAccumulate(id) ? Accumulate::GetData(EventMission::GetTarget(id)) : progress.At(id);
}

void EventList::CheckEvent(Stat target, std::string_view subTarget, double value)
{
    for (const std::string& id : progress.Keys()) {
        if (EventMission::GetTarget(id) != target || EventMission::GetTargetSub(id) != subTarget || !GetEventNow(id))
            continue;
        // This action reports a level reached and not an amount: reports of 3 and then 5 leave 5,
        // where another target would have 8.
        if (target == Stat::Cat_PowerUp)
            SetValue(id, value);
        else
            AddValue(id, value);
    }
}

void EventList::SetData(const std::string& id, double value)
{
    // A saved row whose event has left the table finds no entry and is dropped. The mission marks
    // are not renewed here, so they follow with the next mission load, report or
    // `CheckEventMission`.
    if (double* stored = progress.Find(id))
        *stored = value;
}

void EventList::SetValue(const std::string& id, double value)
{
    // An accumulating event has nothing to store or send.
    if (!GetAccumulate(id)) {
        progress.At(id) = value;
        server.Upsert(BuildRow(id));
    }
    // Runs for accumulating events too, because their counter may have passed a goal. It has to
    // come after the store, since the marks are computed from the new progress.
    EventMission::CheckEventMission(EventMission::GetTarget(id));
}

void EventList::AddValue(const std::string& id, double value)
{
    // For an accumulating event the sum is discarded by `SetValue`, and the call only renews the
    // marks.
    SetValue(id, progress.At(id) + value);
}

} // namespace wl
