/*
 * Keeps a table of limits for the ad slots beside the player's own state for each of them. Reset
 * builds that state from the table, so the table rows must be added first; server rows then
 * overwrite it through SetData. Show spends a view and sends the changed row back.
 */
#include "model/online/Advertise.h"

#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/core/StageLock.h"
#include "model/core/SystemMgr.h"

namespace wl {

const ServerTable Advertise::_Server({
    ._Name = "T_AD",
    ._Keys = {"ADKey"},
    ._Load = [](const WireRow& row) { SetData(row.Int("ADKey"), row.Int("ADValue"), row.Double("ADTime")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Advertise::BuildRow(int key)
{
    return {{"ADKey", key}, {"ADValue", GetValue(key)}, {"ADTime", GetTime(key)}};
}

void Advertise::Clear()
{
    // The player's state stays as it is until Reset rebuilds it.
    _CSV.Clear();
}

void Advertise::ADD(const CsvRow& row)
{
    _CSV.Add(row.Int(0), {._Max = row.Int(1), ._Cool = row.Int(2)});
}

void Advertise::Reset()
{
    _Data.Clear();
    // Each slot starts with its full views and a time of 0, so no wait applies.
    for (const auto& [key, slot] : _CSV)
        _Data.Add(key, {._Value = slot._Max, ._Time = 0});
}

void Advertise::SetData(int key, int value, double time)
{
    _Data.At(key) = {._Value = value, ._Time = time};
}

double Advertise::GetRemainTime(int key)
{
    // Zero or negative once the wait is over.
    return GetTime(key) - SystemMgr::GetTimestamp();
}

void Advertise::Show(int key)
{
    const CSV& slot = _CSV.At(key);
    Data& data = _Data.At(key);
    if (slot._Max != 0)
        --data._Value;
    // A wait of 300 begun at time 1000 stores 1300, the moment it ends.
    if (slot._Cool != 0)
        data._Time = SystemMgr::GetTimestamp() + slot._Cool;
    if (slot._Max != 0 || slot._Cool != 0)
        _Server.Upsert(BuildRow(key));

    // Counted for a slot without limits too, though that one has no row to save.
    CounterFacts::Report(Stat::AD_Play, 1);
}

bool Advertise::GetWatchable(int key)
{
    return GetRemainTime(key) <= 0 && IsUnlocked(key) && GetValue(key) > 0;
}

bool Advertise::IsUnlocked(int key)
{
    switch (key) {
    case GuardianDraw: return Player::GetTier() >= Config::GetValue("Unlock_Guardian", 0);
    case CatSkillDraw: return Accumulate::GetData(Stat::Cat_LevelUp) >= Config::GetValue("Unlock_CatSkillSlot", 0);
    case ZodiacDraw: return !ZodiacLock.IsLocked();
    default: return true;
    }
}

} // namespace wl
