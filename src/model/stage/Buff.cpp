/*
 * Keeps one number per buff, an expiry time or a mark of ownership, and derives from it which
 * buffs run and what they add to a stat. Reset gives each table key an entry, after which stored
 * rows or AddValue fill in the times. IsActive is the shared test behind both GetBuff overloads.
 */
#include "model/stage/Buff.h"

#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"

#include <algorithm>

namespace wl {

namespace {

// Works on its own copy of the keys and removes the rest in place, so table order survives.
template <class Predicate>
std::vector<int> KeysWhere(std::vector<int> keys, Predicate keep)
{
    std::erase_if(keys, std::not_fn(keep));
    return keys;
}

} // namespace

// Loading writes through SetValue, which looks up an existing entry, so Reset has to run before
// it.
const ServerTable Buff::_Server({
    ._Name = "T_Buff",
    ._Keys = {"BuffKey"},
    ._Load = [](const WireRow& row) { SetValue(row.Int("BuffKey"), row.Double("BuffTime")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
    ._FeedsStats = true,
});

WireRow Buff::BuildRow(int key)
{
    return {{"BuffKey", key}, {"BuffTime", GetValue(key)}};
}

void Buff::Clear()
{
    _CSV.Clear();
}

void Buff::ADD(const CsvRow& row)
{
    _CSV.Add(row.Int(0), {
                             ._Texture = {row.Text(1), row.Text(2)},
                             ._Name = row.Text(3),
                             ._Bonus = {Bonus{row.Get<Stat>(4), row.Int(5)}, Bonus{row.Get<Stat>(6), row.Int(7)}},
                             ._Time = row.Double(8),
                             ._AD = row.Int(9),
                             ._ProductID = row.Text(10),
                         });
}

std::vector<int> Buff::GetKey()
{
    return KeysWhere(_CSV.Keys(), [](int key) { return GetADKey(key) >= 0; });
}

std::vector<int> Buff::GetPayBuffKey()
{
    return KeysWhere(_CSV.Keys(), [](int key) { return GetADKey(key) < 0; });
}

const Picture* Buff::GetTexture(int key, int num)
{
    return ResourceMgr::GetTexture("Buff", _CSV.At(key)._Texture.at(num));
}

std::string Buff::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

std::string Buff::GetDesc(int key)
{
    const auto describe = [](const Bonus& bonus, std::string_view lead) {
        if (bonus._Stat == Stat::None)
            return std::string();
        return fmt::format("{}{} {}%", lead, CSVMgr::GetString(NameOf(bonus._Stat)), bonus._Value);
    };
    // The line break belongs to the second bonus, so a buff with one bonus leaves no blank line.
    const auto& [first, second] = _CSV.At(key)._Bonus;
    return describe(first, "") + describe(second, "\n");
}

double Buff::GetTime(int key)
{
    const CSV& buff = _CSV.At(key);
    // A result of 0 means permanent, not expired; IsActive depends on that.
    return buff._AD > 0 && HasAdRemoval() ? 0 : buff._Time;
}

Resource Buff::GetAD(int key)
{
    return {DataType::AD, GetADKey(key), 1};
}

void Buff::Reset()
{
    _Data.Clear();
    for (int key : _CSV.Keys())
        _Data.Add(key);
}

void Buff::AddValue(int key)
{
    // Time is added to whichever is later, the old expiry or now. With a duration of 600 at time
    // 900, an expiry of 1000 becomes 1600, while one of 500 becomes 1500. A permanent buff adds 0
    // and stores the current time, which is above 0 and so marks it as owned.
    _Data.At(key) = std::max(GetValue(key), SystemMgr::GetTimestamp()) + GetTime(key);
    _Server.Upsert(BuildRow(key));
    _OnGained.Emit();
}

double Buff::GetBuffTime(int key)
{
    return GetValue(key) - SystemMgr::GetTimestamp();
}

bool Buff::HasAdRemoval()
{
    return GetValue(AdRemoval) > 0;
}

bool Buff::IsActive(int key)
{
    // A permanent buff needs only a past gain. Once ads are removed, an ad buff gained earlier
    // therefore counts again even if its time had run out.
    return GetTime(key) == 0 ? GetValue(key) > 0 : GetBuffTime(key) > 0;
}

std::vector<int> Buff::GetBuff()
{
    return KeysWhere(_CSV.Keys(), IsActive);
}

double Buff::GetBuff(Stat stat)
{
    double sum = 0;
    // Both bonus slots are checked, so a buff that names the same stat twice adds both values.
    for (const auto& [key, buff] : _CSV)
        for (const Bonus& bonus : buff._Bonus)
            if (bonus._Stat == stat && IsActive(key))
                sum += bonus._Value;
    return sum;
}

} // namespace wl
