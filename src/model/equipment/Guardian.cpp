/*
 * Turns guardian rows and enchant levels into the stat values that the player gains. Levels and
 * copies live in the inventory base: a stored row enters through SetData, and BuildRow writes the
 * same four columns back. The take total runs over the owned guardians, while the equip value
 * follows the one key that the player holds.
 */
#include "model/equipment/Guardian.h"

#include "model/core/CounterFacts.h"
#include "model/core/Player.h"
#include "model/equipment/Equipment.inl"
#include "model/growth/Tier.h"
#include "model/online/CSVMgr.h"

namespace wl {

template class Inventory<Guardian>;
template class Equipment<Guardian>;

const ServerTable Guardian::_Server({
    ._Name = "T_Guardian",
    ._Keys = {"eKey"},
    ._Load =
        [](const WireRow& row) { SetData(row.Int("eKey"), row.Int("Receive"), row.Int("eValue"), row.Int("Enchant")); },
    ._Rows = BuildOwnedRows,
    ._FeedsStats = true,
});

WireRow Guardian::BuildRow(int key)
{
    return {{"eKey", key}, {"eValue", GetValue(key)}, {"Enchant", GetEnchant(key)}, {"Receive", GetReceive(key)}};
}

void Guardian::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    CSV guardian;
    guardian._Name = cells.Text();
    guardian._Desc = cells.Text();
    guardian._Texture = cells.Text();
    guardian._StatValue = cells.Double();
    guardian._StatUpValue = cells.Double();
    guardian._UpgradeLimit = cells.Int();
    guardian._UpgradeCost_Multiple = cells.Int();
    guardian._TakeValue = cells.Double();
    guardian._TakeUpValue = cells.Double();
    _CSV.Add(key, std::move(guardian));
}

bool Guardian::GetUnlock()
{
    return Player::GetTier() >= Config::GetValue("Unlock_Guardian", 0);
}

std::string Guardian::GetUnlockText()
{
    return CSVMgr::GetString("Open_Contents07", Tier::GetName(Config::GetValue("Unlock_Guardian")));
}

double Guardian::GetTakeUpValue(int key, int add)
{
    // Growth is linear in the enchant level: a base of 5 with a step of 2 at enchant 3 and add 1
    // gives 5 + 2 * 4 = 13.
    return GetTakeValue(key) + _CSV.At(key)._TakeUpValue * (GetEnchant(key) + add);
}

double Guardian::GetStatUpValue(int key, int add)
{
    return GetStatValue(key) + _CSV.At(key)._StatUpValue * (GetEnchant(key) + add);
}

double Guardian::GetTakeStatValue()
{
    double total = 0;
    // Ownership outlasts the copies, so a guardian whose last copy was merged away still counts.
    for (int key : GetData())
        total += GetTakeUpValue(key, 0);
    return total;
}

double Guardian::GetEquipStatValue()
{
    const int key = Player::GetGuardian();
    // A key below 1 means that none is equipped, and it has no row to look up.
    return key < FirstKey ? 0 : GetStatUpValue(key, 0);
}

void Guardian::ReportLoaded()
{
    CounterFacts::Moved(Stat::Guardian_Enchant);
}

void Guardian::ReportEnchant(int /*key*/, int levels)
{
    // The gained levels are reported only here; ReportLoaded skips this because stored levels are
    // not new ones.
    CounterFacts::Report(Stat::Guardian_Enchant, levels);
    CounterFacts::Moved(Stat::Guardian_Enchant);
}

} // namespace wl
