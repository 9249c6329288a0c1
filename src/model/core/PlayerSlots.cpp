/*
 * Keeps what the player has put in skill, guardian, artifact and zodiac slots, all of it in
 * `_Record`. A setter writes the record first and then has `PlayerRows` queue the slot, since that
 * call is given only the slot's place. Worn artifacts and zodiacs are also summed per stat into
 * two maps, which the slot setters leave alone: after a change of slots, `SetArtifactStat` or
 * `SetZodiacGradeStat` must run to rebuild its map and drop the kept stat totals.
 */
#include "model/core/Player.h"

#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
#include "model/core/PlayerRows.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Zodiac.h"
#include "model/equipment/ZodiacBaseStat.h"
#include "model/equipment/ZodiacGradeEx.h"

namespace wl {

namespace {

using StatSums = std::map<Stat, double>;

// A stat that no worn piece gives has no entry and counts as 0. The lookup adds none, so the map's
// size stays the number of stats given.
double SumOf(const StatSums& sums, Stat stat)
{
    const auto found = sums.find(stat);
    return found == sums.end() ? 0 : found->second;
}

/// Three zodiac slots multiply: a flat value, which is `bare` while its slot is empty, and two percentages.
double MultiplyZodiacSlots(int first, double bare)
{
    // With a flat value of 50 and percentages of 20 and 10 this gives 50 * 1.2 * 1.1 = 66. An
    // empty percentage slot gives 0, so its factor is 1.
    const double flat = Player::GetZodiacSlot(first) > 0 ? Player::GetZodiacSlotStat(first) : bare;
    return flat * ((100 + Player::GetZodiacSlotStat(first + 1)) / 100) *
           ((100 + Player::GetZodiacSlotStat(first + 2)) / 100);
}

} // namespace

int Player::GetSkill(int preset, int num)
{
    return _Record.Skill(preset, num);
}

// Without `network` only the record changes: nothing is queued and no equip is reported.
void Player::SetSkill(int preset, int num, int skillKey, bool network)
{
    _Record.Skill(preset, num) = skillKey;
    if (!network)
        return;
    PlayerRows::UpdateSkillPreset(preset, num);
    CounterFacts::Report(Stat::Skill_Equip, 1);
}

int Player::GetCatSkill(int num)
{
    return _Record.CatSkill(num);
}

void Player::SetCatSkill(int num, int skillKey, bool network)
{
    _Record.CatSkill(num) = skillKey;
    if (!network)
        return;
    PlayerRows::UpdateCatSkillSlot(num);
    CounterFacts::Report(Stat::Skill_Equip, 1);
}

bool Player::CheckCatSkill(int skillKey)
{
    return std::ranges::count(_Record._CatSkill, skillKey) > 0;
}

int Player::GetCatSkillExtend(int num)
{
    const int paid = _Record.CatSkillExtend(num);
    // Once the level-up count reaches the slot's threshold the slot reads 1, whatever the record
    // holds. With a threshold of 50, a count of 50 gives 1 and a count of 49 gives the recorded
    // value.
    return Accumulate::GetData(Stat::Cat_LevelUp) >= Config::GetValue("Unlock_CatSkillSlot", num) ? 1 : paid;
}

void Player::SetCatSkillExtend(int num, int extend, bool network)
{
    _Record.CatSkillExtend(num) = extend;
    if (network)
        PlayerRows::UpdateCatSkillExtend(num);
}

double Player::GetSkillTime(int num)
{
    // The record holds the time at which the skill ends, so nothing has to count down. Set to 10
    // at time 1000 it stores 1010, which reads 6 at 1004 and -5 at 1015.
    return _Record.SkillTime(num) - SystemMgr::GetTimestamp();
}

void Player::SetSkillTime(int num, float time)
{
    _Record.SkillTime(num) = SystemMgr::GetTimestamp() + time;
}

double Player::GetSkillCool(int num)
{
    return _Record.SkillCool(num) - SystemMgr::GetTimestamp();
}

void Player::SetSkillCool(int num, float time)
{
    _Record.SkillCool(num) = SystemMgr::GetTimestamp() + time;
}

void Player::DownSkillCool(int num, float time)
{
    // Moving the end earlier shortens the wait at once. The result has no floor, so the remaining
    // time may turn negative.
    _Record.SkillCool(num) -= time;
}

int Player::GetGuardian(int idx)
{
    return _Record.Guardian(idx);
}

void Player::SetGuardian(int idx, int key, bool network)
{
    _Record.Guardian(idx) = key;
    if (network)
        PlayerRows::UpdateGuardianSlot(idx);
}

int Player::GetArtifactSlot(int tab, int num)
{
    return _Record.ArtifactSlot(tab, num);
}

void Player::SetArtifactSlot(int tab, int num, int artifactIndex)
{
    _Record.ArtifactSlot(tab, num) = artifactIndex;
    PlayerRows::UpdateArtifactTab(tab, num);
}

// Gives the lowest empty slot, or -1 when the tab is full, which the caller must rule out before
// using it as a slot number.
int Player::GetArtifactEmpty(int tab)
{
    for (int num = 0; num < ArtifactSlotCnt; ++num)
        if (GetArtifactSlot(tab, num) == 0)
            return num;
    return -1;
}

// An index of 0 matches an empty slot, so ask only about real artifacts.
bool Player::GetArtifactEquip(int tab, int artifactIndex)
{
    return std::ranges::count(_Record.ArtifactLoadout(tab), artifactIndex) > 0;
}

std::vector<int> Player::GetArtifactSlotList(int tab)
{
    const auto& slots = _Record.ArtifactLoadout(tab);
    return {slots.begin(), slots.end()};
}

// Sums the current tab alone, so a change of tab needs this call too. Two artifacts that give 5
// and 3 of one stat become a single entry of 8.
void Player::SetArtifactStat()
{
    _Record._ArtifactSlotStat.clear();
    for (const int index : _Record.ArtifactLoadout(GetArtifactTab()))
        if (index > 0)
            _Record._ArtifactSlotStat[Artifact::GetStatType(index)] += Artifact::GetStatValue(index, 0);
    // Comes after the sums are complete, because the kept stats are computed from them.
    ForgetStats();
}

double Player::GetArtifactStatValue(Stat stat)
{
    return SumOf(_Record._ArtifactSlotStat, stat);
}

int Player::GetArtifactStatCnt()
{
    return static_cast<int>(_Record._ArtifactSlotStat.size());
}

// Counts through the map in the order of its keys, not of the slots. `num` must be below
// `GetArtifactStatCnt`, and a rebuild may move a stat to another position.
Stat Player::GetArtifactStatType(int num)
{
    return PlayerRecord::At(_Record._ArtifactSlotStat, num, "artifact stat").first;
}

int Player::GetZodiacSlot(int slotNum)
{
    return _Record.ZodiacSlot(slotNum);
}

void Player::SetZodiacSlot(int slotNum, int id)
{
    _Record.ZodiacSlot(slotNum) = id;
    PlayerRows::UpdateZodiacSlot(slotNum);
}

bool Player::CheckZodiacEquip(int id)
{
    return std::ranges::count(_Record._ZodiacSlot, id) > 0;
}

void Player::SetZodiacGradeStat()
{
    _Record._ZodiacGradeStat.clear();
    for (const int id : _Record._ZodiacSlot) {
        if (id <= 0)
            continue;
        const int key = Zodiac::GetKey(id);
        const int lineCnt = ZodiacGradeEx::GetGrade(Zodiac::GetGradeEx(id)) - 1;
        for (int line = 0; line < lineCnt; ++line)
            _Record._ZodiacGradeStat[Zodiac::GetStatType(key, line)] += Zodiac::GetStatValue(key, line);
    }
    ForgetStats();
}

double Player::GetZodiacGradeStatValue(Stat stat)
{
    return SumOf(_Record._ZodiacGradeStat, stat);
}

int Player::GetZodiacGradeStatCnt()
{
    return static_cast<int>(_Record._ZodiacGradeStat.size());
}

Stat Player::GetZodiacGradeStatType(int num)
{
    return PlayerRecord::At(_Record._ZodiacGradeStat, num, "zodiac stat").first;
}

// The slot's base stat with its enchantment, apart from the grade lines summed above. An empty
// slot gives 0.
double Player::GetZodiacSlotStat(int slot)
{
    const int id = GetZodiacSlot(slot);
    return id > 0 ? ZodiacBaseStat::GetEnchantStat(id, Zodiac::GetKey(id), Zodiac::GetGradeEx(id)) : 0;
}

double Player::GetZodiacAtkStat()
{
    constexpr double bareAttack = 1;
    return MultiplyZodiacSlots(FirstZodiacAtkSlot, bareAttack);
}

double Player::GetZodiacHpStat()
{
    constexpr double bareHealth = 10;
    return MultiplyZodiacSlots(FirstZodiacHpSlot, bareHealth);
}

} // namespace wl
