/*
 * Keeps two sets of rows under the same keys: the fixed table from ADD, and the player's level,
 * EXP and claimed bonuses. The table must be filled before Reset, which makes one fresh data row
 * for each of its keys, and stored rows then overwrite those through SetValue. Changes made in
 * play end in Changed, which sends the row to the server and works out again whether a bonus is
 * claimable.
 */
#include "model/shop/Gacha.h"

#include "model/core/ResourceCells.h"
#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"
#include "model/shop/GachaType.h"

#include <algorithm>

namespace wl {

std::string_view GachaKey::GetKind(int key)
{
    switch (key) {
    case FishingRod: return NameOf(DataType::FishingRod);
    case Artifact: return NameOf(DataType::Artifact);
    case Zodiac: return NameOf(DataType::Zodiac);
    case CatSkill: return NameOf(DataType::CatSkill);
    case Guardian: return NameOf(DataType::Guardian);
    default: throw Error("there is no gacha {}", key);
    }
}

const ServerTable Gacha::_Server({
    ._Name = "T_Gacha",
    ._Keys = {"GachaKey"},
    ._Load =
        [](const WireRow& row) {
            SetValue(row.Int("GachaKey"), row.Int("GachaLevel"), row.Int("GachaEXP"), row.Int("GachaReward"));
        },
    ._Rows = [] { return BuildRows(_Data.Keys(), BuildRow); },
});

WireRow Gacha::BuildRow(int key)
{
    return {
        {"GachaKey", key}, {"GachaLevel", GetLevel(key)}, {"GachaEXP", GetEXP(key)}, {"GachaReward", GetReward(key)}};
}

void Gacha::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    const int key = cells.Int();
    // A braced list is evaluated from left to right, so the cells are read in column order;
    // reordering the fields would change which cell each gets.
    CSV gacha{._Tab = cells.Int(), ._Name = cells.Text(), ._Texture = cells.Text(), ._BG = cells.Text()};
    for (int num = 0; num < GachaOption::Cnt; ++num) {
        Option option{._Cost = ReadResource(cells), ._GachaCnt = cells.Int()};
        // The list is later indexed by GachaOption, and a skipped option leaves no gap, so options
        // without a cost belong at the end of a row.
        if (option._Cost.GetDataType() != DataType::None)
            gacha._Options.push_back(std::move(option));
    }
    _CSV.Add(key, std::move(gacha));
}

std::vector<int> Gacha::GetKey(int tab)
{
    std::vector<int> keys;
    for (const auto& [key, gacha] : _CSV)
        if (gacha._Tab == tab)
            keys.push_back(key);
    return keys;
}

std::string Gacha::GetName(int key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

const Picture* Gacha::GetTexture(int key)
{
    return ResourceMgr::GetTexture("Gacha", _CSV.At(key)._Texture);
}

void Gacha::Reset()
{
    _Data.Clear();
    _RewardableList.Clear();
    for (int key : _CSV.Keys())
        _Data.Add(key);
}

void Gacha::SetValue(int key, int level, int exp, int reward)
{
    // With 10 levels, a stored 12 becomes 10 and a stored 0 becomes 1, so later lookups by level
    // find a row.
    const int knownLevel = std::max(FirstLevel, std::min(level, GachaType::Get_LevelCnt(key)));
    _Data.At(key) = {._Level = knownLevel, ._EXP = exp, ._Reward = reward};
    CheckRewardable(key);
}

bool Gacha::GetLVMax(int key)
{
    return key != GachaKey::Zodiac && GetLevel(key) == GachaType::Get_LevelCnt(key) && GetEXP(key) >= GetNeededEXP(key);
}

void Gacha::Add_EXP(int key, int exp)
{
    Data& data = _Data.At(key);
    // Read before the level can rise, because the bar belongs to the level that is being
    // completed.
    const int needed = GetNeededEXP(key);
    data._EXP += exp;
    // With a bar of 100, 95 EXP and 10 more make 105: below the highest level this becomes the
    // next level with 5 EXP, while at the highest level the EXP stays at 100. The zodiac gacha
    // takes neither branch and simply piles up EXP.
    if (GetLVMax(key)) {
        data._EXP = needed;
    } else if (key != GachaKey::Zodiac && data._EXP >= needed) {
        data._EXP -= needed;
        ++data._Level;
    }
    Changed(key);
}

void Gacha::Set_EXP(int key, int exp)
{
    _Data.At(key)._EXP -= exp;
    Changed(key);
}

void Gacha::AddReward(int key)
{
    ++_Data.At(key)._Reward;
    Changed(key);
}

int Gacha::GetNeededEXP(int key)
{
    return GachaType::Get_GachaEXP(key, GetLevel(key));
}

void Gacha::CheckRewardable(int key)
{
    // Level 4 means that 3 levels are completed, so a bonus waits while fewer than 3 are claimed.
    // The highest level has no next one to show its completion, so its full bar adds the last 1.
    const int completedLevels = GetLevel(key) - FirstLevel + (GetLVMax(key) ? 1 : 0);
    _RewardableList.Set(key,
                        key == GachaKey::Zodiac ? GetEXP(key) >= GetNeededEXP(key) : GetReward(key) < completedLevels);
}

void Gacha::Changed(int key)
{
    _Server.Upsert(BuildRow(key));
    CheckRewardable(key);
}

} // namespace wl
