/*
 * Holds one integer per stat, sends local changes to the server table, and has the modules that
 * measure a stat look at it again. Reset creates the stored rows that AddData builds on. Reads ask
 * CounterFacts first and fall back to the table. Rows from the server enter through SetData with
 * `network` off, so they are not sent back.
 */
#include "model/core/Accumulate.h"

#include "model/core/Achieve.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/EventMission.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/Saturate.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeStatus.h"
#include "model/online/AttributionMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"
#include "model/shop/PassMission.h"
#include "model/shop/TimePackage.h"

#include <set>

namespace wl {

namespace {

/// Reported to attribution: the clear after this many, and reaching these levels.
const std::set<int> StageClearMilestones = {15, 19, 29, 40, 49, 58, 75, 95, 120, 145, 165, 197};
const std::set<int> CatLevelMilestones = {10, 20, 30, 50, 80, 100, 150};

/// On the skill bar, the slots that each colleague opens at a level come after those that it has from the start.
constexpr int FirstColleagueExtendSlot = ColleagueType::Count;
constexpr int FirstCatSkillSlot = Player::SkillSlotCnt;

KeyedRows<Stat, int> counters("Accumulate");

// The value is read through GetData, so a stat that CounterFacts derives is sent with its derived
// value, not the stored one.
WireRow BuildRow(Stat type)
{
    return {{"AccumulateKey", type}, {"AccumulateValue", Accumulate::GetData(type)}};
}

void LoadRow(const WireRow& row)
{
    Accumulate::SetData(row.Get<Stat>("AccumulateKey"), row.Int("AccumulateValue"), false);
}

const ServerTable server({
    ._Name = "T_Accumulate",
    ._Keys = {"AccumulateKey"},
    ._Load = LoadRow,
    ._Rows = [] { return BuildRows(counters.Keys(), BuildRow); },
    ._FeedsStats = true,
});

// Compares for equality, so a slot is announced when the level lands on its unlock value, not
// again at the levels above it.
void AnnounceSkillSlots(int level)
{
    const auto notify = [level] { Notice::GuideToast(CSVMgr::GetString("Open_Contents03", level)); };
    for (int colleague = 0; colleague < ColleagueType::Count; ++colleague) {
        if (level != ColleagueType::GetUnlockSkill(colleague))
            continue;
        notify();
        Accumulate::_OnSkillSlotUnlocked.Emit(FirstColleagueExtendSlot + colleague);
    }
    for (int num = 0; num < Player::CatSkillSlotCnt; ++num) {
        if (level != Config::GetValue("Unlock_CatSkillSlot", num))
            continue;
        notify();
        // The lock mark of a later slot shows whether the one before it is open.
        for (int slot = num; slot < Player::CatSkillSlotCnt; ++slot)
            Accumulate::_OnSkillSlotUnlocked.Emit(FirstCatSkillSlot + slot);
    }
}

} // namespace

void Accumulate::Reset()
{
    counters.Clear();
    for (int type = 0; type < ToInt(Stat::Length); ++type)
        counters.Add(static_cast<Stat>(type), 0);
}

int Accumulate::GetData(Stat type)
{
    if (const std::optional<int> derived = CounterFacts::Derive(type))
        return *derived;
    const int* stored = counters.Find(type);
    return stored ? *stored : 0;
}

void Accumulate::SetData(Stat type, int data, bool network)
{
    counters.GetOrAdd(type) = data;
    // Event missions are checked only for local changes; achievements and passes are also checked
    // while rows load.
    if (network) {
        server.Upsert(BuildRow(type));
        EventMission::CheckEventMission(type);
    }
    Achieve::CheckAchieve(type);
    PassMission::CheckPassMission(type);
}

void Accumulate::AddData(Stat type, int data)
{
    const int before = counters.At(type);
    // Tested against the count before the add: the clear that takes the counter from 15 to 16
    // reports 15. The cat's levels below are tested against the new total.
    if (type == Stat::StageClear && StageClearMilestones.contains(before))
        AttributionMgr::Event(AttributionToken::StageClear(before));
    // The sum of two ints is exact as a double, so it cannot overflow before SaturateToInt turns
    // it back into an int.
    const int total = SaturateToInt(static_cast<double>(before) + data);
    // Must be stored before the checks below, since Achieve reads the counter back through
    // GetData.
    counters.At(type) = total;
    server.Upsert(BuildRow(type));

    Achieve::CheckAchieve(type);
    PassMission::CheckPassMission(type);
    EventMission::CheckEventMission(type);
    TimePackage::CheckTimePackage(type);
    // The guide gets the amount added, not the total.
    Player::CheckGuide(type, data);

    // Mastering critical chance opens the two extra-critical stats.
    if (type == Stat::cri_chan && total == UpgradeStatus::GetMaxLevel(type))
        Notice::GuideToast(CSVMgr::GetString("Open_Contents04"));
    if (type == Stat::Cat_LevelUp) {
        if (CatLevelMilestones.contains(total))
            AttributionMgr::Event(AttributionToken::CatLevel(total));
        AnnounceSkillSlots(total);
    }
    Listener(type);
}

} // namespace wl
