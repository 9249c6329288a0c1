/*
 * Holds the boss table, which ADD fills row by row and the getters read by boss key. The attack
 * also depends on the current stage, so it is worked out on each call.
 */
#include "model/stage/Boss.h"

#include "model/online/CSVMgr.h"
#include "model/stage/Stage.h"

namespace wl {

void Boss::Clear()
{
    _CSV.Clear();
}

void Boss::ADD(const CsvRow& row)
{
    // Cells are read by position, so a column inserted in the table shifts the numbers after it.
    _CSV.Add(row.Text(0), {
                              ._FishKey = row.Text(1),
                              ._Name = row.Text(2),
                              ._BossType = row.Get<BossType>(3),
                              ._Time = row.Int(4),
                              ._BossMax = row.Int(5),
                              ._Diffilculty = row.List<int>(6),
                              ._Atk = row.Double(7),
                              ._PerAtk = row.Double(8),
                              ._AtkSec = row.Float(9),
                              ._JumpSec = row.Float(10),
                              ._MoveSec = row.Float(11),
                              ._MoveSpd = row.Float(12),
                              ._MoveDistance = row.Int(13),
                          });
}

std::string Boss::GetName(const std::string& key)
{
    return CSVMgr::GetString(_CSV.At(key)._Name);
}

int Boss::GetDiffilculty(const std::string& key, int num)
{
    const std::vector<int>& items = _CSV.At(key)._Diffilculty;
    // std::ssize is signed, which keeps the comparison with an int sound. A list of two items
    // accepts 0 and 1.
    if (num < 0 || num >= std::ssize(items))
        throw Error("boss {} has no difficulty item {}", key, num);
    return items[num];
}

double Boss::GetAtk(const std::string& key)
{
    const CSV& boss = _CSV.At(key);
    // With a base of 100, 5 per level and fish level 20, this gives 200.
    return boss._Atk + boss._PerAtk * Stage::GetFishLV();
}

} // namespace wl
