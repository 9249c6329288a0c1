#include "model/core/Accumulate.h"

#include "model/core/Achieve.h"
#include "model/core/Config.h"
#include "model/core/EventMission.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/Saturate.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/UpgradeStatus.h"
#include "model/online/AttributionMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/KeyedRows.h"
#include "model/online/ServerTable.h"
#include "model/shop/PassMission.h"
#include "model/shop/TimePackage.h"
#include "model/stage/Chapter.h"
#include "model/stage/Skill.h"
#include "model/stage/Star.h"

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

template <class Read>
int CountFilled(int slotCnt, Read read)
{
    int filled = 0;
    for (int slot = 0; slot < slotCnt; ++slot)
        filled += read(slot) > 0;
    return filled;
}

int CountEquippedSkills()
{
    return CountFilled(Player::SkillSlotCnt, [](int slot) { return Player::GetSkill(Player::GetSkillPreset(), slot); });
}

int CountEquippedArtifacts()
{
    return CountFilled(Player::ArtifactSlotCnt,
                       [](int slot) { return Player::GetArtifactSlot(Player::GetArtifactTab(), slot); });
}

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
    switch (type) {
    case Stat::Star_Make: return Chapter::GetChapter() - 1;
    case Stat::Colleague_LevelUp: return ColleagueType::GetColleagueLevelUp();
    case Stat::Skill_LevelUp: return Skill::GetSkillLevelUp();
    case Stat::Equip_Enchant: return FishingRod::GetEquipEnchant() + Artifact::GetEquipEnchant();
    case Stat::Skill_Equip: return CountEquippedSkills();
    case Stat::Rescue_Fire:
    case Stat::LevelUp_Fire: return ColleagueType::GetLV(ColleagueType::Fire);
    case Stat::Rescue_Water:
    case Stat::LevelUp_Water: return ColleagueType::GetLV(ColleagueType::Water);
    case Stat::Rescue_Land:
    case Stat::LevelUp_Land: return ColleagueType::GetLV(ColleagueType::Land);
    case Stat::Rescue_Wind:
    case Stat::LevelUp_Wind: return ColleagueType::GetLV(ColleagueType::Wind);
    case Stat::Treasure_LevelUp: return Treasure::GetTreasureEnchant();
    case Stat::LevelPoint_Use: return GetData(Stat::STR) + GetData(Stat::DEX) + GetData(Stat::WIS) + GetData(Stat::VIT);
    case Stat::Explorer_Stage:
        return Player::GetStardustLake() + Player::GetGoldMine() + Player::GetMagicPlanet() +
               Player::GetElementCollect() + Player::GetTreasureHunt();
    case Stat::FishingRod_Enchant: return FishingRod::GetEquipEnchant();
    case Stat::Artifact_Enchant: return Artifact::GetEquipEnchant();
    case Stat::Guardian_Enchant: return Guardian::GetTotalEnchant();
    case Stat::Chapter_Enchant: return Star::GetTotalEnchant();
    case Stat::Enchant_CatSkill: return CatSkill::GetTotalEnchant();
    case Stat::Equip_FishingRod: return Player::GetFishingRod() > 0;
    case Stat::Equip_Artifact: return CountEquippedArtifacts() > 0;
    case Stat::Equip_Zodiac: return CountFilled(Player::ZodiacSlotCnt, Player::GetZodiacSlot) > 0;
    case Stat::Collect_Check:
        return Collect::GetReceiveCnt() + Artifact::GetReceiveCnt() + FishingRod::GetReceiveCnt() +
               Zodiac::GetReceiveCnt() + CatSkill::GetReceiveCnt();
    default: {
        const int* stored = counters.Find(type);
        return stored ? *stored : 0;
    }
    }
}

bool Accumulate::HasData(Stat type)
{
    using enum Stat;
    constexpr Stat derived[] = {
        Star_Make,        Colleague_LevelUp,  Skill_LevelUp,    Equip_Enchant,    Skill_Equip,
        Rescue_Fire,      Rescue_Water,       Rescue_Land,      Rescue_Wind,      LevelUp_Fire,
        LevelUp_Water,    LevelUp_Land,       LevelUp_Wind,     Treasure_LevelUp, LevelPoint_Use,
        Explorer_Stage,   FishingRod_Enchant, Artifact_Enchant, Guardian_Enchant, Chapter_Enchant,
        Enchant_CatSkill, Equip_FishingRod,   Equip_Artifact,   Equip_Zodiac,     Collect_Check,
    };
    return type < Length || std::ranges::count(derived, type) > 0;
}

void Accumulate::SetData(Stat type, int data, bool network)
{
    counters.GetOrAdd(type) = data;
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
    if (type == Stat::StageClear && StageClearMilestones.contains(before))
        AttributionMgr::Event(AttributionToken::StageClear(before));
    const int total = SaturateToInt(static_cast<double>(before) + data);
    counters.At(type) = total;
    server.Upsert(BuildRow(type));

    Achieve::CheckAchieve(type);
    PassMission::CheckPassMission(type);
    EventMission::CheckEventMission(type);
    TimePackage::CheckTimePackage(type);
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
