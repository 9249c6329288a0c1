#include "model/growth/CatSkill.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/equipment/Inventory.inl"
#include "model/growth/Require.h"
#include "model/growth/SkillTotal.h"
#include "model/stage/Skill.h"

namespace wl {

template class Inventory<CatSkill>;

const ServerTable CatSkill::_Server({
    ._Name = "T_CatSkill",
    ._Keys = {"SkillKey"},
    ._Load =
        [](const WireRow& row) {
            SetData(row.Int("SkillKey"), row.Int("SkillReceive"), row.Int("SkillValue"), row.Int("SkillEnchant"));
        },
    ._Rows = BuildOwnedRows,
    ._FeedsStats = true,
});

WireRow CatSkill::BuildRow(int key)
{
    return {{"SkillKey", key},
            {"SkillReceive", GetReceive(key)},
            {"SkillValue", GetValue(key)},
            {"SkillEnchant", GetEnchant(key)}};
}

void CatSkill::Clear()
{
    _CSV.Clear();
}

void CatSkill::ADD(const CsvRow& row)
{
    _CSV.Add(row.Int(0), {._TakeStatType = row.Get<Stat>(1),
                          ._TakeStatValue = row.Double(2),
                          ._TakeUpValue = row.Double(3),
                          ._Grade = row.Int(4)});
}

double CatSkill::GetTakeStatUpValue(int key)
{
    const CSV& skill = _CSV.At(key);
    return skill._TakeStatValue + skill._TakeUpValue * GetEnchant(key);
}

double CatSkill::GetTakeStatUpValue(Stat stat)
{
    double sum = 0;
    for (const auto& [key, skill] : _CSV)
        if (skill._TakeStatType == stat && GetGet(key))
            sum += GetTakeStatUpValue(key);
    return sum;
}

std::vector<int> CatSkill::GetData()
{
    std::vector<int> owned = Inventory::GetData();
    std::ranges::stable_sort(owned, std::greater(), GetGrade);
    return owned;
}

int CatSkill::GetCostAt(int enchant)
{
    const int base = Config::GetValue("Max_CatSkill", 0);
    const int cap = Config::GetValue("Max_CatSkill", 1);
    return std::min(enchant + base, cap);
}

bool CatSkill::IsMaxEnchant(int key)
{
    return GetEnchant(key) >= Skill::GetUpgradeMax(key);
}

bool CatSkill::Enchant(int key)
{
    const int cost = GetUpgradeCost(key);
    if (!Require(!IsMaxEnchant(key), "UI_CatSkill_msg_02") || !Require(GetValue(key) >= cost, "UI_CatSkill_msg_01"))
        return false;
    UseValue(key, cost);
    AddEnchant(key, 1);
    return true;
}

void CatSkill::EnchantAll()
{
    for (int key : GetData()) {
        int reached = GetEnchant(key);
        int spent = 0;
        while (reached < Skill::GetUpgradeMax(key) && GetValue(key) - spent >= GetCostAt(reached))
            spent += GetCostAt(reached++);

        if (reached > GetEnchant(key)) {
            AddEnchant(key, reached - GetEnchant(key));
            UseValue(key, spent);
        }
    }
}

bool CatSkill::IsUpgradable(int key)
{
    const int cost = GetUpgradeCost(key);
    return !IsMaxEnchant(key) && cost > 0 && GetValue(key) >= cost;
}

void CatSkill::ReportLoaded()
{
    CounterFacts::Moved(Stat::Enchant_CatSkill);
}

void CatSkill::ReportEnchant(int key, int levels)
{
    SkillTotal::Add_EXP(levels);
    CounterFacts::Report(Stat::Enchant_CatSkill, levels);
    CounterFacts::Moved(Stat::Enchant_CatSkill);
    CheckUpgradable(key);
}

} // namespace wl
