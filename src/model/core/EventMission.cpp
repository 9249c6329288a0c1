/*
 * Tracks which rewards of an event's missions have been claimed and which can be claimed now. Each
 * mission has two reward columns, and both are measured against the event's progress, which is
 * read from `EventList`. `_Claimed` is the saved state; `_Rewardable` is a mark computed from it,
 * from the progress and from whether the event is running. `CheckRewardable` renews the marks
 * after a load, a claim or a progress report. `Reset` builds the states from the table, so the
 * table has to be loaded first.
 */
#include "model/core/EventMission.h"

#include "model/core/EventList.h"
#include "model/core/ResourceCells.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

#include <array>

namespace wl {

namespace {

// The columns also serve as indexes into the arrays below, and `SetData` fills `_Claimed` by
// position, so `Normal` has to be 0 and `Special` 1.
constexpr std::array Columns = {EventMission::Normal, EventMission::Special};

/// An event's id and the index of one of its missions.
using MissionKey = std::pair<std::string, int>;

struct Row {
    Stat _Target;
    std::string _TargetSub;
    double _Max;
    std::array<Resource, Columns.size()> _Reward;
};

struct Data {
    std::array<int, Columns.size()> _Claimed{};
    // Not sent to the server, as it can be computed again from the other data.
    std::array<bool, Columns.size()> _Rewardable{};
};

KeyedRows<MissionKey, Row> rows("Event_Mission");
KeyedRows<std::string, int> missionCnts("Event_Mission");
KeyedRows<MissionKey, Data> states("Event_Mission");

WireRow BuildRow(const MissionKey& key)
{
    const Data& data = states.At(key);
    return {{"EventID", key.first},
            {"EventNum", key.second},
            {"EventNormal", data._Claimed[EventMission::Normal]},
            {"EventSpecial", data._Claimed[EventMission::Special]},
            {"EventReset", EventList::GetEventReset(key.first)}};
}

void LoadRow(const WireRow& row)
{
    EventMission::SetData(row.Text("EventID"), row.Int("EventNum"), row.Int("EventNormal"), row.Int("EventSpecial"));
}

const ServerTable server({
    ._Name = "T_EventMission",
    ._Keys = {"EventID", "EventNum"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(states.Keys(), BuildRow); },
});

bool IsDue(const MissionKey& key, EventMission::Column column)
{
    // Reaching the goal exactly is enough: with a goal of 10, progress of 10 is due and 9 is not.
    return states.At(key)._Claimed[column] == 0 && EventList::GetValue(key.first) >= rows.At(key)._Max;
}

void CheckRewardable(const MissionKey& key)
{
    const bool running = EventList::GetEventNow(key.first);
    for (const EventMission::Column column : Columns)
        states.At(key)._Rewardable[column] = running && IsDue(key, column);
}

void SetClaimed(const MissionKey& key, EventMission::Column column, int claimed)
{
    states.At(key)._Claimed[column] = claimed;
    // The row is built from the state, so the new claim has to be stored before this.
    server.Upsert(BuildRow(key));
    CheckRewardable(key);
}

} // namespace

void EventMission::Clear()
{
    rows.Clear();
    // The counts hand out the mission indexes, so they have to be emptied together with the rows;
    // otherwise a reload would number on from the old count.
    missionCnts.Clear();
}

void EventMission::ADD(const CsvRow& row)
{
    Row mission{._Target = row.Get<Stat>(1),
                ._TargetSub = row.Text(2),
                ._Max = row.Double(3),
                ._Reward = {ReadResource(row, 4), ReadResource(row, 7)}};
    const std::string& id = row.Text(0);
    // A mission's index is its place among the rows of its event, starting at 0. Saved claims are
    // keyed by that index, so inserting or reordering rows would attach them to other missions.
    rows.Add({id, missionCnts.GetOrAdd(id)++}, std::move(mission));
}

void EventMission::Reset()
{
    states.Clear();
    for (const MissionKey& key : rows.Keys())
        states.Add(key);
}

Stat EventMission::GetTarget(const std::string& id)
{
    // The first mission speaks for the whole event. `CheckEventMission` compares each row's own
    // target, so the rows of one event need to agree on it.
    return rows.At({id, 0})._Target;
}

const std::string& EventMission::GetTargetSub(const std::string& id)
{
    return rows.At({id, 0})._TargetSub;
}

int EventMission::GetCnt(const std::string& id)
{
    return missionCnts.At(id);
}

double EventMission::GetMax(const std::string& id, int index)
{
    return rows.At({id, index})._Max;
}

Resource EventMission::GetReward(const std::string& id, int index, Column column)
{
    return rows.At({id, index})._Reward[column];
}

int EventMission::GetData(const std::string& id, int index, Column column)
{
    return states.At({id, index})._Claimed[column];
}

bool EventMission::GetRewardable(const std::string& id, int index, Column column)
{
    // The mark outlives its event until the mission is next looked at.
    return states.At({id, index})._Rewardable[column] && EventList::GetEventNow(id);
}

bool EventMission::GetRewardable(const std::string& id, Column column)
{
    for (int index = 0; index < GetCnt(id); ++index)
        if (GetRewardable(id, index, column))
            return true;
    return false;
}

bool EventMission::GetRewardable()
{
    return std::ranges::any_of(EventList::GetProductID(), [](const std::string& id) {
        return GetRewardable(id, Normal) || GetRewardable(id, Special);
    });
}

void EventMission::CheckEventMission(Stat target)
{
    // `Stat::None` renews the marks of every mission; another target limits it to the rows that
    // carry it, in whichever event they are.
    for (const auto& [key, row] : rows)
        if (target == Stat::None || row._Target == target)
            CheckRewardable(key);
}

void EventMission::SetData(const std::string& id, int index, int normal, int special)
{
    Data* data = states.Find({id, index});
    // A saved claim for a mission that the table no longer has is ignored.
    if (!data)
        return;
    data->_Claimed = {normal, special};
    // The mark depends on the progress held at this moment, so progress loaded later needs
    // `CheckEventMission` to be reflected.
    CheckRewardable({id, index});
}

void EventMission::SetNormal(const std::string& id, int index, int normal)
{
    SetClaimed({id, index}, Normal, normal);
}

void EventMission::SetSpecial(const std::string& id, int index, int special)
{
    SetClaimed({id, index}, Special, special);
}

std::vector<Resource> EventMission::Claim(const std::string& id, int index, Column column)
{
    const MissionKey key{id, index};
    // Worked out afresh and not taken from the mark. Once the claim is recorded, a second call
    // stops here and returns an empty list.
    if (!IsDue(key, column))
        return {};
    std::vector<Resource> granted = GetReward(id, index, column).Receive();
    SetClaimed(key, column, 1);
    return granted;
}

std::vector<Resource> EventMission::ClaimAll(const std::string& id)
{
    std::vector<Resource> granted;
    for (int index = 0; index < GetCnt(id); ++index)
        Append(granted, Claim(id, index, Normal));
    return granted;
}

} // namespace wl
