/*
 * Holds two separate levels. GetLV derives one from the enchant total at each call, while _Level
 * and _EXP are stored, fed by Add_EXP and sent to the server as a single row. Both are measured
 * against the same _Value column.
 */
#include "model/growth/SkillTotal.h"

#include "model/growth/CatSkill.h"

namespace wl {

const ServerTable SkillTotal::_Server({
    ._Name = "T_SkillTotal",
    ._Load = [](const WireRow& row) { SetValue(row.Int("LV"), row.Int("EXP")); },
    ._Rows = [] { return std::vector{BuildRow()}; },
    ._FeedsStats = true,
});

WireRow SkillTotal::BuildRow()
{
    return {{"LV", _Level}, {"EXP", _EXP}};
}

void SkillTotal::Clear()
{
    _CSV.Clear();
}

void SkillTotal::ADD(const CsvRow& row)
{
    _CSV.Add(row.Int(0), {._Value = row.Int(1), ._StatType = row.Get<Stat>(2), ._StatValue = row.Int(3)});
}

int SkillTotal::GetValue(int level)
{
    const CSV* row = _CSV.Find(level);
    return row ? row->_Value : 0;
}

int SkillTotal::GetLV()
{
    const int total = CatSkill::GetTotalEnchant();
    // Relies on the rows coming in rising order of _Value. With values of 10 and 30, a total of 10
    // is already level 2; a total that no row exceeds gets the row count.
    for (const auto& [level, row] : _CSV)
        if (row._Value > total)
            return level;
    return GetLevelCnt();
}

void SkillTotal::Reset()
{
    SetValue(FirstLevel, 0);
}

void SkillTotal::SetValue(int level, int exp)
{
    _Level = level;
    _EXP = exp;
}

void SkillTotal::Add_EXP(int exp)
{
    const int needed = GetValue(_Level);
    _EXP += exp;
    // At the last level the surplus is dropped. Below it the surplus carries over: 90 plus 30
    // against 100 leaves 20 on the next level.
    if (GetLVMax())
        _EXP = needed;
    else if (_EXP >= needed)
        SetValue(_Level + 1, _EXP - needed);
    _Server.Upsert(BuildRow());
}

bool SkillTotal::GetLVMax()
{
    return _Level == GetLevelCnt() && _EXP >= GetValue(_Level);
}

} // namespace wl
