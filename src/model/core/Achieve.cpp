/*
 * Joins a table of achievements with a state for each key: the steps claimed, and a cached flag
 * for whether the next one can be claimed. The counters stay in Accumulate, whose changes arrive
 * through CheckAchieve and refresh the flag that Claim relies on. ADD fills the table, then Reset
 * makes a state for each row, and only then can levels from the server be taken in.
 */
#include "model/core/Achieve.h"

#include "model/core/Accumulate.h"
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
    std::string _Info;
    int _Max;
    int _Limit;
    Resource _Reward;
};

struct Data {
    int _LV = 0;
    bool _Rewardable = false;
};

KeyedRows<std::string, Row> rows("Achieve");
KeyedRows<std::string, Data> states("Achieve");

WireRow BuildRow(const std::string& key)
{
    return {{"AchieveKey", key}, {"AchieveLV", Achieve::GetLV(key)}};
}

const ServerTable server({
    ._Name = "T_Achieve",
    ._Keys = {"AchieveKey"},
    ._Load = [](const WireRow& row) { Achieve::SetData(row.Text("AchieveKey"), row.Int("AchieveLV")); },
    ._Rows = [] { return BuildRows(states.Keys(), BuildRow); },
});

bool HasStepsLeft(const std::string& key)
{
    return Achieve::GetLV(key) < Achieve::GetLimit(key);
}

void CheckRewardable(const std::string& key)
{
    // With a _Max of 100 and two steps claimed the goal is 300, so the condition holds at 300 and
    // not at 299. HasStepsLeft is needed because GetMax stays at the last goal once every step is
    // claimed.
    Guide::UpdateClaimable(states.At(key)._Rewardable,
                           HasStepsLeft(key) && Achieve::GetValue(key) >= Achieve::GetMax(key));
}

} // namespace

void Achieve::Clear()
{
    rows.Clear();
}

void Achieve::ADD(const CsvRow& row)
{
    rows.Add(row.Text(0), {._Target = row.Get<Stat>(1),
                           ._Info = row.Text(2),
                           ._Max = row.Int(3),
                           ._Limit = row.Int(4),
                           ._Reward = ReadResource(row, 5)});
}

void Achieve::Reset()
{
    states.Clear();
    for (const std::string& key : rows.Keys())
        states.Add(key);
}

std::vector<std::string> Achieve::GetKey(bool all)
{
    std::vector<std::string> keys = rows.Keys();
    if (!all)
        std::erase_if(keys, std::not_fn(HasStepsLeft));
    return keys;
}

bool Achieve::CheckAchieveKey(const std::string& key)
{
    return states.Contains(key);
}

Stat Achieve::GetTarget(const std::string& key)
{
    return rows.At(key)._Target;
}

int Achieve::GetLV(const std::string& key)
{
    return states.At(key)._LV;
}

int Achieve::GetLimit(const std::string& key)
{
    return rows.At(key)._Limit;
}

int Achieve::GetValue(const std::string& key)
{
    return Accumulate::GetData(GetTarget(key));
}

int Achieve::GetMax(const std::string& key)
{
    // A double, so that the product cannot overflow an int. With a limit of 5 and 5 steps claimed
    // the step stays 5 and does not become 6.
    const double step = HasStepsLeft(key) ? GetLV(key) + 1 : GetLimit(key);
    return SaturateToInt(rows.At(key)._Max * step);
}

std::string Achieve::GetInfo(const std::string& key)
{
    const Row& row = rows.At(key);
    return CSVMgr::GetString(row._Info, row._Max);
}

Resource Achieve::GetReward(const std::string& key)
{
    return rows.At(key)._Reward;
}

bool Achieve::GetRewardable(const std::string& key)
{
    return states.At(key)._Rewardable;
}

bool Achieve::GetRewardable()
{
    return std::ranges::any_of(states.Keys(), [](const std::string& key) { return GetRewardable(key); });
}

void Achieve::CheckAchieve(Stat target)
{
    for (const auto& [key, row] : rows) {
        if (row._Target != target)
            continue;
        CheckRewardable(key);
        // Announced even if the flag stays as it was, because the value that GetValue returns may
        // have moved.
        Listener(key);
    }
}

void Achieve::SetData(const std::string& key, int lv)
{
    // A level for a key that the table no longer has is dropped.
    if (!CheckAchieveKey(key))
        return;
    states.At(key)._LV = lv;
    CheckRewardable(key);
}

void Achieve::SetLV(std::string key, int lv)
{
    // Adds to the level, where SetData replaces it.
    states.At(key)._LV += lv;
    server.Upsert(BuildRow(key));
    CheckRewardable(key);
    Listener(key);
}

std::vector<Resource> Achieve::Claim(std::string key)
{
    if (!GetRewardable(key))
        return {};
    std::vector<Resource> granted = GetReward(key).Receive();
    // Refreshes the flag too: with a _Max of 100 and a counter of 500, claiming step 3 leaves step
    // 4 claimable, if the limit allows it. A key listed twice in ClaimAll can thus pay two steps.
    SetLV(key, 1);
    return granted;
}

std::vector<Resource> Achieve::ClaimAll(const std::vector<std::string>& keys)
{
    std::vector<Resource> granted;
    for (const std::string& key : keys)
        Append(granted, Claim(key));
    return granted;
}

} // namespace wl
