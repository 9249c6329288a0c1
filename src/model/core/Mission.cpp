/*
 * Keeps the mission table and, beside it, the player's claims, progress and claimable mark for
 * each mission. Reset creates the states from the rows, so it must follow the table load.
 * CheckMission adds reported actions to each matching mission, and the changes made by AddValue,
 * SetLV and UseValue pass through Commit, which queues the row, refreshes the mark and then tells
 * the listeners. Claims run through Pay, which grants the reward before it records the claim.
 */
#include "model/core/Mission.h"

#include "model/core/CounterFacts.h"
#include "model/core/Guide.h"
#include "model/core/ResourceCells.h"
#include "model/core/Saturate.h"
#include "model/online/CSVMgr.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"

namespace wl {

namespace {

struct Row {
    Stat _Target;
    std::string _TargetSub;
    std::string _Info;
    int _Max;
    Resource _Reward;
    ResetType _ResetType;
};

// The mark is derived from the level and the value, so whatever changes either must call
// CheckRewardable afterwards.
struct Data {
    int _LV = 0;
    double _Value = 0;
    bool _Rewardable = false;
};

KeyedRows<std::string, Row> rows("Mission");
KeyedRows<std::string, Data> states("Mission");

WireRow BuildRow(const std::string& key)
{
    return {{"MissionKey", key},
            {"MissionLV", Mission::GetLV(key)},
            {"MissionValue", Mission::GetValue(key)},
            {"MissionReset", Mission::GetReset(key)}};
}

void LoadRow(const WireRow& row)
{
    Mission::SetData(row.Text("MissionKey"), row.Int("MissionLV"), row.Double("MissionValue"));
}

const ServerTable server({
    ._Name = "T_Mission",
    ._Keys = {"MissionKey"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(states.Keys(), BuildRow); },
});

// A daily mission has claims left at levels 0 and 1. A repeat mission is paid by lowering its
// value, which leaves its level alone, so it stays claimable again and again. Missions with
// another reset type can never be claimed.
bool HasClaimsLeft(const std::string& key)
{
    constexpr int dailyClaims = 2;
    switch (Mission::GetReset(key)) {
    case ResetType::Day: return Mission::GetLV(key) < dailyClaims;
    case ResetType::Repeat: return Mission::GetLV(key) < 1;
    default: return false;
    }
}

// The division relies on ADD refusing goals below 1.
int CountMultiples(const std::string& key)
{
    return SaturateToInt(Mission::GetValue(key) / Mission::GetMax(key));
}

void CheckRewardable(const std::string& key)
{
    Guide::UpdateClaimable(states.At(key)._Rewardable,
                           HasClaimsLeft(key) && Mission::GetValue(key) >= Mission::GetMax(key));
}

// The mark is refreshed before the listeners run, so they read a state that is already consistent.
void Commit(const std::string& key)
{
    server.Upsert(BuildRow(key));
    CheckRewardable(key);
    Mission::Listener(key);
}

/// Grants a claimable mission and records the claim.
std::vector<Resource> Pay(const std::string& key)
{
    const bool repeats = Mission::GetReset(key) == ResetType::Repeat;
    Resource reward = Mission::GetReward(key);
    // The multiple must be read before UseValue takes it off. With a goal of 10 and a value of 25
    // the reward is doubled, and a value of 5 remains.
    if (repeats)
        reward.SetMultiple(Mission::GetMultiple(key));
    std::vector<Resource> granted = reward.Receive();
    if (repeats)
        Mission::UseValue(key);
    else
        Mission::SetLV(key, 1);
    return granted;
}

} // namespace

void Mission::Clear()
{
    rows.Clear();
}

void Mission::ADD(const CsvRow& row)
{
    constexpr int goalColumn = 4;
    if (row.Int(goalColumn) < 1)
        row.Refuse(goalColumn, "a goal is at least 1");
    rows.Add(row.Text(0), {._Target = row.Get<Stat>(1),
                           ._TargetSub = row.Text(2),
                           ._Info = row.Text(3),
                           ._Max = row.Int(goalColumn),
                           ._Reward = ReadResource(row, 5),
                           ._ResetType = row.Get<ResetType>(8)});
}

void Mission::Reset()
{
    states.Clear();
    for (const std::string& key : rows.Keys())
        states.Add(key);
}

std::vector<std::string> Mission::GetKey(ResetType reset, bool all)
{
    std::vector<std::string> keys;
    for (const auto& [key, row] : rows)
        if (row._ResetType == reset && (all || GetLV(key) <= 0))
            keys.push_back(key);
    return keys;
}

bool Mission::CheckMissionKey(const std::string& key)
{
    return states.Contains(key);
}

Stat Mission::GetTarget(const std::string& key)
{
    return rows.At(key)._Target;
}

const std::string& Mission::GetTargetSub(const std::string& key)
{
    return rows.At(key)._TargetSub;
}

int Mission::GetMax(const std::string& key)
{
    return rows.At(key)._Max;
}

ResetType Mission::GetReset(const std::string& key)
{
    return rows.At(key)._ResetType;
}

int Mission::GetLV(const std::string& key)
{
    return states.At(key)._LV;
}

double Mission::GetValue(const std::string& key)
{
    return states.At(key)._Value;
}

int Mission::GetMultiple(const std::string& key)
{
    // Below the goal this still gives 1, so a reward can be shown for a single multiple. UseValue
    // works from the raw count and would take nothing off there.
    return std::max(CountMultiples(key), 1);
}

std::string Mission::GetInfo(const std::string& key)
{
    return CSVMgr::GetString(rows.At(key)._Info, GetMax(key));
}

Resource Mission::GetReward(const std::string& key)
{
    return rows.At(key)._Reward;
}

bool Mission::GetRewardable(const std::string& key)
{
    return states.At(key)._Rewardable;
}

bool Mission::GetRewardable(ResetType reset)
{
    return std::ranges::any_of(states.Keys(),
                               [=](const std::string& key) { return GetRewardable(key) && GetReset(key) == reset; });
}

void Mission::CheckMission(Stat target, std::string_view subTarget, double value)
{
    for (const std::string& key : states.Keys())
        if (GetTarget(key) == target && GetTargetSub(key) == subTarget)
            AddValue(key, value);
}

void Mission::SetData(const std::string& key, int lv, double value)
{
    // A key from the server that has no mission in the table is ignored, where the other methods
    // expect the key to exist.
    Data* data = states.Find(key);
    if (!data)
        return;
    data->_LV = lv;
    data->_Value = value;
    // Only the mark is refreshed, without Commit, so the listeners are not told either.
    CheckRewardable(key);
}

void Mission::AddValue(std::string key, double value)
{
    states.At(key)._Value += value;
    Commit(key);
}

void Mission::SetLV(std::string key, int lv)
{
    // Adds `lv` to the claims already taken; it does not replace them.
    states.At(key)._LV += lv;
    Commit(key);
}

void Mission::UseValue(std::string key)
{
    // Removes whole multiples only, so progress beyond them counts towards the next claim. The
    // cast keeps the product out of int arithmetic, where a large count times the goal could
    // overflow.
    states.At(key)._Value -= static_cast<double>(CountMultiples(key)) * GetMax(key);
    Commit(key);
}

std::vector<Resource> Mission::Claim(std::string key)
{
    if (GetLV(key) <= 0)
        return ClaimAll({key});
    return GetRewardable(key) ? Pay(key) : std::vector<Resource>();
}

std::vector<Resource> Mission::ClaimAll(const std::vector<std::string>& keys)
{
    std::vector<Resource> granted;
    int dailyCnt = 0;
    for (const std::string& key : keys) {
        // The level is tested again for each key, after earlier payments, so a daily key listed
        // twice is paid once here and its second claim stays open.
        if (!GetRewardable(key) || GetLV(key) > 0)
            continue;
        Append(granted, Pay(key));
        if (GetReset(key) == ResetType::Day)
            ++dailyCnt;
    }
    // One report covers the whole batch: three daily missions claimed together report 3. Repeat
    // missions are paid but not counted.
    if (dailyCnt > 0)
        CounterFacts::Report(Stat::Quest_Play, dailyCnt);
    return granted;
}

} // namespace wl
