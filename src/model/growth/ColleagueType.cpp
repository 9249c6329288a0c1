#include "model/growth/ColleagueType.h"

#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/core/SystemMgr.h"
#include "model/growth/ColleagueMain.h"

#include <algorithm>
#include <limits>

namespace wl {

namespace {

/// By colleague.
constexpr std::array LevelCounters = {Stat::LevelUp_Fire, Stat::LevelUp_Water, Stat::LevelUp_Wind, Stat::LevelUp_Land};

} // namespace

KeyedRows<int, ColleagueType::Data> ColleagueType::_Data("Colleague_Type");

const ServerTable ColleagueType::_Server({
    ._Name = "T_Colleague",
    ._Keys = {"ColleagueKey"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
    ._FeedsStats = true,
});

void ColleagueType::LoadRow(const WireRow& row)
{
    Data data{
        ._Transcendence = row.Int("ColleagueTranscendence"),
        ._LV = row.Int("ColleagueLV"),
        ._Potential = row.Long("ColleaguePotential"),
        ._AbilityTime = row.Double("AbilityTime"),
        ._AbilityExtend = row.Int("AbilityExtend"),
        ._Extend = row.Int("Extend"),
        ._Counter = row.Int("Counter"),
    };
    for (int line = 0; line < AbilityLines; ++line)
        data._Ability[line] = {row.Get<Stat>(Numbered("AbilityType", line)),
                               row.Double(Numbered("AbilityValue", line))};
    SetValue(row.Int("ColleagueKey"), data);
}

WireRow ColleagueType::BuildRow(int key)
{
    const Data& data = _Data.At(key);
    WireRow row{
        {"ColleagueKey", key},
        {"ColleagueTranscendence", data._Transcendence},
        {"ColleagueLV", data._LV},
        {"ColleaguePotential", data._Potential},
        {"AbilityTime", data._AbilityTime},
        {"AbilityExtend", GetAbilityExtend(key)},
        {"Extend", GetExtend(key)},
        {"Counter", data._Counter},
    };
    for (int line = 0; line < AbilityLines; ++line) {
        row.Set(Numbered("AbilityType", line), data._Ability[line]._Type);
        row.Set(Numbered("AbilityValue", line), data._Ability[line]._Value);
    }
    return row;
}

void ColleagueType::Save(int key, bool statsKept)
{
    _Server.Upsert(BuildRow(key), statsKept);
}

void ColleagueType::Clear()
{
    _CSV.Clear();
}

void ColleagueType::ADD(const CsvRow& row)
{
    const int key = row.Int(0);
    if (key < 0 || key >= Count)
        row.Refuse(0, "there is no such colleague");

    const auto readLine = [&](int first) {
        return StatLine{row.Get<Stat>(first), row.Double(first + 1), row.Double(first + 2)};
    };
    _CSV.Add(key, {
                      ._Line = {readLine(2), readLine(5)},
                      ._UnlockStage = {row.Int(10), row.Int(11)},
                      ._UnlockSkill = row.Int(12),
                      ._ExtendCost = ReadResource(row, 13),
                      ._UnlockAbilitySlot = row.Int(16),
                      ._UnlockAbilityCost = ReadResource(row, 17),
                      ._Rescue = {Rescue{row.Int(20), row.Int(21)}, Rescue{row.Int(22), row.Int(23)}},
                      ._Item = row.Int(24),
                      ._Chapter = row.Int(25),
                  });
}

double ColleagueType::GetStatValue(int line, int key)
{
    const StatLine& stat = _CSV.At(key)._Line.at(line);
    return IsRecruited(key) ? stat._StatValue + stat._UpValue * GetLV(key) : 0;
}

void ColleagueType::Reset()
{
    _Data.Clear();
    _Transable = {};
    for (int key : _CSV.Keys())
        _Data.Add(key);
}

void ColleagueType::SetValue(int key, const Data& data)
{
    if (data._Transcendence < 0 || data._Transcendence > ColleagueMain::GetColleagueCnt(key))
        throw Error("colleague {} has no transcendence {}", key, data._Transcendence);

    _Data.At(key) = data;
    CheckTransable(key);
    CounterFacts::Moved(Stat::Colleague_LevelUp);
    Item::CheckColleagueRedDot(key);
}

void ColleagueType::AddLV(int key, int value)
{
    _Data.At(key)._LV += value;
    Save(key);
    CounterFacts::Moved(Stat::Colleague_LevelUp);
    CounterFacts::Report(Stat::Colleague_LevelUp, value);
    CounterFacts::Report(LevelCounters[key], value);
    Item::CheckColleagueRedDot(key);
}

int ColleagueType::GetColleagueLevelUp()
{
    int sum = 0;
    for (const auto& [key, data] : _Data)
        sum += data._LV;
    return sum;
}

void ColleagueType::AddTranscendence(int key)
{
    Data& data = _Data.At(key);
    if (++data._Transcendence == GetUnlockAbilitySlot(key))
        data._AbilityExtend = 1;
    Save(key);
    CheckTransable(key);
    Item::CheckColleagueRedDot(key);
}

void ColleagueType::AddPotential(int key)
{
    SetPotential(key, GetPotential(key) + 1);
}

void ColleagueType::SetPotential(int key, std::int64_t potential)
{
    if (IsRecruited(key)) {
        _Data.At(key)._Potential = potential;
        Save(key, true); // No stat is summed from the potential.
    }
    CheckTransable(key);
}

void ColleagueType::CheckTransable(int key)
{
    _Transable.at(key) = GetPotential(key) >= ColleagueMain::GetPotential(key, GetTranscendence(key));
}

void ColleagueType::SetAbility(int key, int line, Ability ability)
{
    _Data.At(key)._Ability.at(line) = ability;
    Save(key);
}

void ColleagueType::SetAbilityTime(int key)
{
    _Data.At(key)._AbilityTime = SystemMgr::GetTimestamp() + AbilitySeconds;
    Save(key);
}

void ColleagueType::ExtendAbilityTime(int key, int count)
{
    _Data.At(key)._AbilityTime += static_cast<double>(count) * Config::GetValue("AbilityTime");
    Save(key);
}

double ColleagueType::GetNextAbilityEnd(double now)
{
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [key, data] : _Data)
        if (data._AbilityTime > now)
            next = std::min(next, data._AbilityTime);
    return next;
}

double ColleagueType::GetAbilityStatValue(Stat stat)
{
    const double now = SystemMgr::GetTimestamp();
    double sum = 0;
    for (const auto& [key, data] : _Data)
        for (const Ability& ability : data._Ability)
            if (ability._Type == stat && data._AbilityTime > now)
                sum += ability._Value;
    return sum;
}

void ColleagueType::SetCounter(int key)
{
    if (GetCounter(key) >= Config::GetValue("Colleague_CountLimit"))
        return;
    ++_Data.At(key)._Counter;
    Save(key);
}

bool ColleagueType::IsOpenByLevel(int key)
{
    return Accumulate::GetData(Stat::Cat_LevelUp) >= GetUnlockSkill(key);
}

int ColleagueType::GetAbilityExtend(int key)
{
    return IsOpenByLevel(key) ? 1 : _Data.At(key)._AbilityExtend;
}

void ColleagueType::SetAbilityExtend(int key, int value)
{
    _Data.At(key)._AbilityExtend = value;
    Save(key);
}

int ColleagueType::GetExtend(int key)
{
    return IsOpenByLevel(key) ? 1 : _Data.At(key)._Extend;
}

void ColleagueType::SetExtend(int key, int value)
{
    _Data.At(key)._Extend = value;
    Save(key);
}

} // namespace wl
