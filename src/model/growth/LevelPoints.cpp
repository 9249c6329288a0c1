/*
 * Each call takes a stat, finds that stat's table through a switch, and works with the level that
 * Accumulate holds or the caller passes. Upgrade pays and then adds one to the counter; Reset sets
 * the counters to zero and hands their sum back as points. A stat outside the four ends in an
 * Error, and a level must have a row in its table.
 */
#include "model/growth/LevelPoints.h"

#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/growth/Require.h"
#include "model/growth/UpgradeDEX.h"
#include "model/growth/UpgradeSTR.h"
#include "model/growth/UpgradeVIT.h"
#include "model/growth/UpgradeWIS.h"

namespace wl {

namespace {

struct Track {
    int (*_GetCount)();
    Resource (*_GetCost)(int level);
};

[[noreturn]] void ThrowNoTrack(Stat stat)
{
    throw Error("{} takes no level points", NameOf(stat));
}

// The four tables have no common base, since LevelPointTable is a different class for each, so
// plain function pointers give them one interface.
Track GetTrack(Stat stat)
{
    switch (stat) {
    case Stat::STR: return {UpgradeSTR::GetCount, UpgradeSTR::GetCost};
    case Stat::DEX: return {UpgradeDEX::GetCount, UpgradeDEX::GetCost};
    case Stat::WIS: return {UpgradeWIS::GetCount, UpgradeWIS::GetCost};
    case Stat::VIT: return {UpgradeVIT::GetCount, UpgradeVIT::GetCost};
    default: ThrowNoTrack(stat);
    }
}

} // namespace

int LevelPoints::GetMaxLevel(Stat stat)
{
    // Row 0 is level 0, so 11 rows make 10 the highest level.
    return GetTrack(stat)._GetCount() - 1;
}

bool LevelPoints::IsMax(Stat stat)
{
    return Accumulate::GetData(stat) >= GetMaxLevel(stat);
}

std::vector<LevelPoints::Bonus> LevelPoints::GetBonuses(Stat stat, int level)
{
    switch (stat) {
    case Stat::STR:
        // GetAtk drops the fraction, so a bonus of 12.7 arrives here as 12.
        return {{Stat::atk, static_cast<double>(UpgradeSTR::GetAtk(level))},
                {Stat::skill_inc, UpgradeSTR::GetSkillInc(level)},
                {Stat::delay_dec, UpgradeSTR::GetDelayDec(level)}};
    case Stat::DEX:
        return {{Stat::atk_spd, UpgradeDEX::GetAtkSpd(level)},
                {Stat::cri_dmg, UpgradeDEX::GetCriDmg(level)},
                {Stat::criEx_dmg, UpgradeDEX::GetCriExDmg(level)}};
    case Stat::WIS:
        return {{Stat::exp_inc, UpgradeWIS::GetEXPInc(level)},
                {Stat::gold_inc, UpgradeWIS::GetGoldInc(level)},
                {Stat::acc, UpgradeWIS::GetAcc(level)}};
    case Stat::VIT:
        return {{Stat::hp_per, UpgradeVIT::GetHPPer(level)}, {Stat::hp_gen_per, UpgradeVIT::GetHPGenPer(level)}};
    default: ThrowNoTrack(stat);
    }
}

Resource LevelPoints::GetCost(Stat stat)
{
    return GetTrack(stat)._GetCost(Accumulate::GetData(stat));
}

bool LevelPoints::Upgrade(Stat stat)
{
    // Taken before the counter moves, since afterwards GetCost would read the next level's row. At
    // the highest level it still finds a row, the last one, so IsMax can be asked second.
    const Resource cost = GetCost(stat);
    if (!cost.Check(true) || !Require(!IsMax(stat), "UI_inventory_msg_08"))
        return false;

    cost.Use();
    Accumulate::AddData(stat, 1);
    CounterFacts::Report(Stat::LevelPoint_Use, 1);
    return true;
}

Resource LevelPoints::GetResetCost()
{
    return {DataType::Item, Item::Dia, static_cast<double>(Config::GetValue("Cost_PointReset"))};
}

bool LevelPoints::Reset()
{
    const Resource cost = GetResetCost();
    if (!cost.Check(true))
        return false;

    int refund = 0;
    for (Stat stat : Stats) {
        if (const int levels = Accumulate::GetData(stat); levels > 0) {
            refund += levels;
            Accumulate::SetData(stat, 0, true);
        }
    }
    // Levels of 3, 0, 5 and 0 refund 8. A refund of 0 means that the loop changed no counter, so
    // refusing this late leaves the levels as they were.
    if (!Require(refund > 0, "LevelPoint_Reset_Msg"))
        return false;
    Item::AddValue(Item::LevelPoint, refund);
    cost.Use();
    return true;
}

} // namespace wl
