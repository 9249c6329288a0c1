/*
 * Holds one record per chapter in memory and keeps the server's table in step with it. Reset
 * creates the records and has to run before rows are loaded or values changed, since those
 * operations look up an existing key. Each change is made in memory first, then Save sends the
 * star's whole row, not just the changed field. Loading goes through SetData with the network
 * turned off.
 */
#include "model/stage/Star.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/stage/Chapter.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/OvercomeChapter.h"

#include <algorithm>

namespace wl {

const ServerTable Star::_Server({
    ._Name = "T_Star",
    ._Keys = {"eKey"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

void Star::LoadRow(const WireRow& row)
{
    const Data star{
        ._Enchant = row.Int("Enchant"),
        ._Overcome = row.Int("Overcome"),
        ._OvercomeCount = row.Int("OvercomeCount"),
        ._Guardian = row.Int("Guardian"),
        ._Time = row.Double("tUpdate"),
    };
    // Passing false keeps a row that has just come from the server from being sent straight back.
    SetData(row.Int("eKey"), star, false);
}

WireRow Star::BuildRow(int key)
{
    const Data& star = _Data.At(key);
    // These names and those in LoadRow must agree, or a saved value is not read back into its
    // field.
    return {
        {"eKey", key},
        {"Enchant", star._Enchant},
        {"Overcome", star._Overcome},
        {"OvercomeCount", star._OvercomeCount},
        {"Guardian", star._Guardian},
        {"tUpdate", star._Time},
    };
}

void Star::Save(int key)
{
    _Server.Upsert(BuildRow(key));
}

// Empties the badge lists too, so that no badge outlives the records it was set for. Keys run up
// to and including the chapter count, so the chapters must be known by then.
void Star::Reset()
{
    _Data.Clear();
    _RewardableList.Clear();
    _EquipableList.Clear();
    for (int key = ChapterKey::First; key <= Chapter::GetCnt(); ++key)
        _Data.Add(key);
}

void Star::SetData(int key, const Data& data, bool network)
{
    _Data.At(key) = data;
    if (network)
        Save(key);
}

void Star::AddEnchant(int key, int value)
{
    _Data.At(key)._Enchant += value;
    // Reports the levels gained, not the new level; the other changes here report nothing.
    CounterFacts::Report(Stat::Chapter_Enchant, value);
    Save(key);
}

void Star::AddOvercome(int key, int value)
{
    _Data.At(key)._Overcome += value;
    Save(key);
}

void Star::AddOvercomeCount(int key, int value)
{
    _Data.At(key)._OvercomeCount += value;
    Save(key);
}

void Star::SetOvercomeCount(int key, int value)
{
    _Data.At(key)._OvercomeCount = value;
    Save(key);
}

void Star::SetGuardian(int key, int value)
{
    _Data.At(key)._Guardian = value;
    Save(key);
}

void Star::SetTime(int key, double value)
{
    _Data.At(key)._Time = value;
    Save(key);
}

int Star::GetTotalEnchant()
{
    int total = 0;
    for (const auto& [key, star] : _Data)
        total += star._Enchant;
    return total;
}

int Star::GetOvercomePer(int key)
{
    // A base chance of 30 with two failures and a correction of 5 gives 40. The sum is not capped.
    return OvercomeChapter::GetLVPer(GetOvercome(key)) +
           GetOvercomeCount(key) * Config::GetValue("Overcome_Correction");
}

bool Star::CheckGuardian(int star, int guardian)
{
    // The star's own record is skipped, so its present guardian does not count as taken. Asked
    // about NoGuardian, this is true as soon as another star has none.
    for (const auto& [key, data] : _Data)
        if (key != star && data._Guardian == guardian)
            return true;
    return false;
}

} // namespace wl
