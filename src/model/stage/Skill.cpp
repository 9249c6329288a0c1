/*
 * Keeps two tables that share their keys: the rows read from CSV, which say what each skill is,
 * and the player's level of each. Texts and bonuses join the two when asked, so a changed level
 * shows in the next call with nothing to refresh. The rows have to be in place before Reset, since
 * it goes through them to give each skill its level entry, and loading or raising a level then
 * works on those entries.
 */
#include "model/stage/Skill.h"

#include "engine/Random.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeSkill.h"
#include "model/online/CSVMgr.h"

#include <algorithm>

namespace wl {

// A loaded row goes through SetValue rather than AddLV, so that a level from the server is neither
// upserted again nor reported as a gain.
const ServerTable Skill::_Server({
    ._Name = "T_Skill",
    ._Keys = {"SkillKey"},
    ._Load = [](const WireRow& row) { SetValue(row.Int("SkillKey"), row.Int("SkillLV")); },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
    ._FeedsStats = true,
});

// Serves both the full row list and AddLV's single upsert, so the two send the same fields.
WireRow Skill::BuildRow(int key)
{
    return {{"SkillKey", key}, {"SkillLV", GetLV(key)}};
}

void Skill::Clear()
{
    // Only the rows go; the levels stay in _Data until Reset.
    _CSV.Clear();
}

void Skill::ADD(const CsvRow& row)
{
    // Read ahead of the other columns, because the type decides how column 7 is parsed.
    const auto type = row.Get<SkillType>(6);
    _CSV.Add(row.Int(0), {
                             ._ColleagueType = row.Int(1),
                             ._Name = row.Text(2),
                             ._Texture = row.Text(3),
                             ._Desc = row.Text(4),
                             ._CatDesc = row.Text(5),
                             ._SkillType = type,
                             ._SkillValue = ReadValues(row, 7, type),
                             ._SkillTime = row.Float(8),
                             ._UpgradeMax = row.Int(9),
                             ._CoolTime = row.Float(10),
                             ._TargetType = static_cast<TargetType>(row.Int(11)),
                             ._TargetGroup = static_cast<TargetGroup>(row.Int(12)),
                             ._TargetCount = row.Int(13),
                             ._UpValue = row.Double(14),
                             ._CastEffect = row.Text(15),
                             ._HitEffect = row.Text(16),
                             ._CastSound = row.Text(17),
                             ._HitSound = row.Text(18),
                             ._Unlock = row.Int(19),
                         });
}

// The last Field that a type reads, plus one, since fields count from 0: attack gets 4 + 1 = 5, a
// buff 2 + 1 = 3. No result may exceed FieldCount, the size of the array that ReadValues fills.
int Skill::CountNumbers(SkillType type)
{
    switch (type) {
    case SkillType::attack: return AttackInc + 1;
    case SkillType::buff:
    case SkillType::debuff: return BuffValue + 1;
    case SkillType::healing:
    case SkillType::passive:
    case SkillType::summon: return Amount + 1;
    default: return 0;
    }
}

// The list is the sub-type followed by the numbers, split at '|', so a buff with 3 numbers needs
// at least 4 items. Items beyond those are ignored.
Skill::Values Skill::ReadValues(const CsvRow& row, int column, SkillType type)
{
    const std::vector<std::string> items = CsvRow::Split(row.Text(column), '|');
    const int count = CountNumbers(type);
    if (std::ssize(items) <= count)
        row.Refuse(column, "too few values for the skill's type");

    const std::optional<Stat> subType = ParseEnum<Stat>(items.front());
    // For a summon, or a type without numbers, the first item may be anything; what is not a stat
    // becomes Stat::None.
    const bool needsSubType = count > 0 && type != SkillType::summon;
    if (needsSubType && !subType)
        row.Refuse(column, '"' + items.front() + "\" is not a stat");

    Values values{._SubType = subType.value_or(Stat::None)};
    for (int field = 0; field < count; ++field) {
        const std::string& item = items[field + 1];
        // Only passive values may have fractions. The others are parsed as whole numbers, so
        // GetWhole's cast loses nothing.
        values._Number[field] =
            type == SkillType::passive ? row.Convert<double>(item, column) : row.Convert<int>(item, column);
    }
    return values;
}

std::vector<int> Skill::GetKey(int colleague, int unlock)
{
    std::vector<int> keys;
    // A given transcendence has to match exactly; skills that open earlier are left out.
    for (const auto& [key, skill] : _CSV)
        if (skill._ColleagueType == colleague && (unlock == AnyUnlock || skill._Unlock == unlock))
            keys.push_back(key);
    return keys;
}

std::string Skill::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

const Picture* Skill::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Skill", _CSV.At(key)._Texture);
}

const Picture* Skill::GetShape(int key)
{
    return ResourceMgr::GetTexture("Skill", _CSV.At(key)._Texture + "_shape");
}

std::string Skill::GetDesc(int key, bool upValue)
{
    const CSV& skill = _CSV.At(key);
    const double bonus = upValue ? GetUpValue(key) : 0;
    // Back to single precision, or 0.1 seconds would be shown with the noise of its widening.
    const auto seconds = static_cast<float>(skill._SkillTime + bonus);

    switch (skill._SkillType) {
    case SkillType::attack: return CSVMgr::GetString(skill._Desc, GetAttackDamage(key) + bonus, skill._CoolTime);
    case SkillType::buff:
    case SkillType::debuff:
        // With value 20, time 5 and bonus 2, this shows 22 and 5. If the bonus lengthens the
        // period instead, the case falls through and shows 7 seconds, without the value.
        if (!GetBuffTimeUp(key))
            return CSVMgr::GetString(skill._Desc, GetBuffValue(key) + bonus, skill._SkillTime, skill._CoolTime);
        [[fallthrough]];
    case SkillType::time:
    case SkillType::cooltime: return CSVMgr::GetString(skill._Desc, seconds, skill._CoolTime);
    case SkillType::healing: return CSVMgr::GetString(skill._Desc, GetHealingValue(key) + bonus, skill._CoolTime);
    // This getter and the summon's add the bonus themselves, so `bonus` must not be added again.
    case SkillType::passive: return CSVMgr::GetString(skill._Desc, GetPassiveValue(key, upValue));
    case SkillType::summon: return CSVMgr::GetString(skill._Desc, GetSummonValue(key, upValue));
    case SkillType::etc: break;
    }
    return {};
}

std::string Skill::GetCatDesc(int key)
{
    const std::string& line = _CSV.At(key)._CatDesc;
    return line.empty() ? line : CSVMgr::GetString(line);
}

double Skill::GetPassiveValue(int key, bool upValue)
{
    return _CSV.At(key)._SkillValue._Number[Amount] + (upValue ? GetUpValue(key) : 0);
}

int Skill::GetSummonValue(int key, bool upValue)
{
    // The bonus is cut to a whole number before the sum: 3 with a bonus of 1.8 gives 4.
    return GetWhole(key, Amount) + (upValue ? static_cast<int>(GetUpValue(key)) : 0);
}

double Skill::GetUpValue(int key)
{
    // The level itself is the factor, so level 1 already earns one step: 0.5 at level 3 gives 1.5.
    return _CSV.At(key)._UpValue * (CatSkill::CheckCatSkill(key) ? CatSkill::GetEnchant(key) : GetLV(key));
}

double Skill::GetPassiveValue(Stat stat)
{
    double sum = 0;
    for (const auto& [key, skill] : _CSV)
        if (skill._SkillType == SkillType::passive && skill._SkillValue._SubType == stat)
            sum += GetPassiveValue(key, true);
    return sum;
}

bool Skill::CheckMultiShot()
{
    constexpr int Outcomes = 1000;
    constexpr int OutcomesPerPercent = Outcomes / 100;

    // The roll is in tenths of a percent, so that fractions count: 2.5 percent becomes 25, and
    // rolls below 25 succeed. A roll equal to the threshold fails, which keeps a chance of 0 from
    // ever succeeding.
    if (OutcomesPerPercent * GetPassiveValue(MultiShot, true) <= Random::Range(0, Outcomes))
        return false;
    _OnMultiShot.Emit(GetHitEffect(MultiShot));
    ResourceMgr::PlayFX(GetCastSound(MultiShot), true);
    return true;
}

void Skill::Reset()
{
    _Data.Clear();
    for (int key : _CSV.Keys())
        _Data.Add(key, FirstLevel);
}

void Skill::SetValue(int key, int level)
{
    _Data.At(key) = level;
    CounterFacts::Moved(Stat::Skill_LevelUp);
}

void Skill::AddLV(int key, int value)
{
    // The level changes before the upsert, because BuildRow reads it back from _Data.
    _Data.At(key) += value;
    _Server.Upsert(BuildRow(key));
    CounterFacts::Moved(Stat::Skill_LevelUp);
    CounterFacts::Report(Stat::Skill_LevelUp, value);
}

int Skill::GetSkillLevelUp()
{
    int sum = 0;
    // Levels start at FirstLevel, which was not bought: levels 1, 3 and 4 make 0 + 2 + 3 = 5.
    for (const auto& [key, level] : _Data)
        sum += level - FirstLevel;
    return sum;
}

bool Skill::GetUpgradeable(int colleague)
{
    if (!ColleagueType::IsRecruited(colleague))
        return false;
    return std::ranges::any_of(GetKey(colleague), [colleague](int key) {
        // One and the same skill has to meet all three conditions. Each colleague pays with its
        // own stone, whose item key is FireStone plus the colleague's key.
        return GetUnLock(key) <= ColleagueType::GetTranscendence(colleague) && GetLV(key) < GetUpgradeMax(key) &&
               Item::GetValue(Item::FireStone + colleague) > UpgradeSkill::GetCost(GetLV(key));
    });
}

} // namespace wl
