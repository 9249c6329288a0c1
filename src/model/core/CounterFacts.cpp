/*
 * Answers questions about a counter from one constant table, whose rows hold a function that
 * computes the value, a bit mask of listeners and a quest destination. Lookups go through `Find`,
 * which indexes the table by counter and gives null for a counter without a row. `Report` pushes
 * an action to the missions, the events and the guide as the mask says, while `Moved` leads to the
 * achievements. Stored counters get two listeners by rule in `IsHeardBy`, whatever their row says.
 */
#include "model/core/CounterFacts.h"

#include "model/core/Accumulate.h"
#include "model/core/Achieve.h"
#include "model/core/EventList.h"
#include "model/core/Mission.h"
#include "model/core/Player.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Chapter.h"
#include "model/stage/Skill.h"
#include "model/stage/Star.h"

#include <algorithm>
#include <vector>

namespace wl {

namespace {

template <class Read>
int CountFilled(int slotCnt, Read read)
{
    int filled = 0;
    // The comparison yields 0 or 1, so slots that read 7, 0 and 12 count as 2. Zero and negative
    // numbers mean an empty slot here.
    for (int slot = 0; slot < slotCnt; ++slot)
        filled += read(slot) > 0;
    return filled;
}

int CountEquippedSkills()
{
    // Looks at the selected preset alone, so switching presets can change the result without a
    // skill being moved.
    return CountFilled(Player::SkillSlotCnt, [](int slot) { return Player::GetSkill(Player::GetSkillPreset(), slot); });
}

int CountEquippedArtifacts()
{
    return CountFilled(Player::ArtifactSlotCnt,
                       [](int slot) { return Player::GetArtifactSlot(Player::GetArtifactTab(), slot); });
}

// `_Derive` is a function pointer without parameters, so the colleague has to be fixed at compile
// time; each instantiation is a function of its own that the table can point to.
template <int Colleague>
int ColleagueLevel()
{
    return ColleagueType::GetLV(Colleague);
}

struct Facts {
    Stat _Counter;
    // A row that stops early keeps these defaults: it derives nothing, has an empty mask and leads
    // to no quest.
    int (*_Derive)() = nullptr;
    unsigned _Hearers = 0;
    QuestPlace _Quest = QuestPlace::None;
};

// Every counter that anything measures, in the order of the enumeration. A stored counter has no way to derive it.
constexpr unsigned M = CounterFacts::Missions, E = CounterFacts::Events, G = CounterFacts::Guide,
                   A = CounterFacts::Achievements;
using enum QuestPlace;
// Rows are found by `_Counter` and not by position; a second row for the same counter would
// displace the first in the index. `Star_Make` counts the chapters before the current one, so
// chapter 1 gives 0 and chapter 4 gives 3.
const Facts Table[] = {
    {Stat::STR},
    {Stat::DEX},
    {Stat::WIS},
    {Stat::VIT},
    {Stat::atk, {}, 0, Grow},
    {Stat::hp, {}, 0, Grow},
    {Stat::hp_gen, {}, 0, Grow},
    {Stat::atk_spd},
    {Stat::cri_dmg, {}, 0, Grow},
    {Stat::cri_chan, {}, 0, Grow},
    {Stat::criEx_dmg},
    {Stat::criEx_chan},
    {Stat::StageClear, {}, 0, StageClearNote},
    {Stat::Cat_LevelUp, {}, 0, GrowLevel},
    {Stat::PlayTime, {}, M | E},
    {Stat::FishingRod_Upgrade},
    {Stat::Artifact_Upgrade},

    {Stat::Star_Make, [] { return Chapter::GetChapter() - 1; }, A | G, StarMakeNote},
    {Stat::Colleague_LevelUp, ColleagueType::GetColleagueLevelUp, A | E | G, Friends},
    {Stat::Skill_LevelUp, Skill::GetSkillLevelUp, A | E | G, Friends},
    {Stat::Equip_Enchant, [] { return FishingRod::GetEquipEnchant() + Artifact::GetEquipEnchant(); }, A, Bag},
    {Stat::Skill_Equip, CountEquippedSkills, G, SkillSlots},
    {Stat::Rescue_Fire, ColleagueLevel<ColleagueType::Fire>, 0, Friends},
    {Stat::Rescue_Water, ColleagueLevel<ColleagueType::Water>, 0, Friends},
    {Stat::Rescue_Land, ColleagueLevel<ColleagueType::Land>, 0, Friends},
    {Stat::Rescue_Wind, ColleagueLevel<ColleagueType::Wind>, 0, Friends},
    {Stat::LevelUp_Fire, ColleagueLevel<ColleagueType::Fire>, E},
    {Stat::LevelUp_Water, ColleagueLevel<ColleagueType::Water>, E},
    {Stat::LevelUp_Land, ColleagueLevel<ColleagueType::Land>, E},
    {Stat::LevelUp_Wind, ColleagueLevel<ColleagueType::Wind>, E},
    {Stat::Treasure_LevelUp, Treasure::GetTreasureEnchant, A | G, BagTreasure},
    {Stat::Quest_Play, {}, M},
    {Stat::Fishing_Play, {}, M | E | G},
    {Stat::AD_Play, {}, M | E | G, AdNote},
    {Stat::Gacha_Play, {}, M | E | G, Gacha},
    {Stat::LevelPoint_Use,
     [] {
         // Derived as the sum of four counters kept elsewhere: 10, 5, 0 and 3 give 18.
         return Accumulate::GetData(Stat::STR) + Accumulate::GetData(Stat::DEX) + Accumulate::GetData(Stat::WIS) +
                Accumulate::GetData(Stat::VIT);
     },
     M | G, GrowLevel},
    {Stat::Equip_Modification, {}, M | G, BagFishingRod},
    {Stat::Explorer_Play, {}, M | E, Explore},
    {Stat::Explorer_Stage,
     [] {
         // `Sanctuary` and `FishingBattle` have counters of their own in this table but are not
         // part of this sum.
         return Player::GetStardustLake() + Player::GetGoldMine() + Player::GetMagicPlanet() +
                Player::GetElementCollect() + Player::GetTreasureHunt();
     },
     A, Explore},
    {Stat::Enchant, {}, M, Grow}, // To the missions under the name of the stat raised, and so not through Report.
    {Stat::Equip_Upgrade, {}, M | G, BagFishingRod},
    {Stat::Magiccube_Use, {}, M},
    {Stat::Dia_Use, {}, M},
    {Stat::Attendance, {}, E},
    {Stat::StardustLake_Play, {}, E | G, Lake},
    {Stat::MagicPlanet_Play, {}, E | G, Planet},
    {Stat::TreasureHunt_Play, {}, E | G, Hunt},
    {Stat::ElementCollect_Play, {}, E | G, Collect},
    {Stat::Sanctuary_Play, {}, E | G, Sanctuary},
    {Stat::FishingBattle_Play, {}, G, Battle},
    {Stat::FishingBattle_Clear, {}, E},
    {Stat::GoldMine_Play, {}, E | G, Mine},
    {Stat::Challenge_Play, {}, G, Tiers},
    {Stat::FishingRod_Enchant, FishingRod::GetEquipEnchant, E | G, BagFishingRod},
    {Stat::Artifact_Enchant, Artifact::GetEquipEnchant, E | G, BagArtifact},
    {Stat::Attendence_Check, {}, G, Attendance},
    {Stat::Ability_Grant, {}, E | G, Abilities},
    {Stat::Treasure_Make, {}, M | E | G, BagTreasure},
    {Stat::Treasure_Enchant, {}, E | G, BagTreasure},
    {Stat::Treasure_Make_Str, {}, E},
    {Stat::Treasure_Make_Time, {}, E},
    {Stat::Treasure_Make_Life, {}, E},
    {Stat::Treasure_Make_Con, {}, E},
    {Stat::Treasure_Make_Mortal, {}, E},
    {Stat::Treasure_Enchant_Str, {}, E},
    {Stat::Treasure_Enchant_Time, {}, E},
    {Stat::Treasure_Enchant_Life, {}, E},
    {Stat::Treasure_Enchant_Con, {}, E},
    {Stat::Treasure_Enchant_Mortal, {}, E},
    {Stat::Zodiac_Enchant, {}, E | G, BagZodiac},
    {Stat::Zodiac_Upgrade, {}, M | E, BagZodiac},
    {Stat::Cat_PowerUp, {}, E},
    {Stat::Guardian_Enchant, Guardian::GetTotalEnchant, A | E, Guardians},
    {Stat::Chapter_Enchant, Star::GetTotalEnchant, E},
    {Stat::Mileage_Use, {}, E},
    {Stat::Mileage_Get, {}, E},
    {Stat::Enchant_CatSkill, CatSkill::GetTotalEnchant, A | E, CatSkills},
    {Stat::Gacha_FishingRod, {}, G, Gacha},
    {Stat::Equip_FishingRod, [] { return static_cast<int>(Player::GetFishingRod() > 0); }, G, BagFishingRod},
    {Stat::Gacha_Artifact, {}, G, Gacha},
    {Stat::Equip_Artifact, [] { return static_cast<int>(CountEquippedArtifacts() > 0); }, G, BagArtifact},
    {Stat::Gacha_Zodiac, {}, G, Gacha},
    {Stat::Equip_Zodiac, [] { return static_cast<int>(CountFilled(Player::ZodiacSlotCnt, Player::GetZodiacSlot) > 0); },
     G, BagZodiac},
    {Stat::Collect_Check,
     [] {
         // Before `::` the name `Collect` finds the class, because lookup there skips enumerators;
         // standing alone in this table it is the quest place.
         return Collect::GetReceiveCnt() + Artifact::GetReceiveCnt() + FishingRod::GetReceiveCnt() +
                Zodiac::GetReceiveCnt() + CatSkill::GetReceiveCnt();
     },
     G, CollectBook},
};

const Facts* Find(Stat counter)
{
    static const std::vector<const Facts*> byStat = [] {
        // Built once, on the first call. `Stat::None` is taken as the highest value, so a new
        // counter has to come before it, or the fill and the lookup would index past the end.
        // Counters without a row stay null.
        std::vector<const Facts*> index(ToInt(Stat::None) + 1);
        for (const Facts& facts : Table)
            index[ToInt(facts._Counter)] = &facts;
        return index;
    }();
    return byStat[ToInt(counter)];
}

} // namespace

bool CounterFacts::HasValue(Stat counter)
{
    const Facts* facts = Find(counter);
    return IsStored(counter) || (facts && facts->_Derive);
}

std::optional<int> CounterFacts::Derive(Stat counter)
{
    const Facts* facts = Find(counter);
    // A derived 0 is still a value. An empty result means that the counter is stored, is only
    // reported as an action, or has no row.
    return facts && facts->_Derive ? std::optional(facts->_Derive()) : std::nullopt;
}

bool CounterFacts::IsHeardBy(Stat counter, Hearer hearer)
{
    // Holds even when the row's mask is 0 or there is no row at all. For missions and events a
    // stored counter still needs its bit in the table.
    if (IsStored(counter) && (hearer == Achievements || hearer == Guide))
        return true;
    const Facts* facts = Find(counter);
    return facts && (facts->_Hearers & hearer) != 0;
}

QuestPlace CounterFacts::GetQuestPlace(Stat counter)
{
    const Facts* facts = Find(counter);
    return facts ? facts->_Quest : QuestPlace::None;
}

void CounterFacts::Report(Stat action, double count, std::string_view eventSub)
{
    const Facts* facts = Find(action);
    // The mask is read directly and not through `IsHeardBy`, so the guide's standing interest in
    // stored counters has no effect here. An action without a row reaches nobody.
    const unsigned hearers = facts ? facts->_Hearers : 0;
    if (hearers & Missions)
        Mission::CheckMission(action, "", count);
    if (hearers & Events) {
        EventList::CheckEvent(action, "", count);
        // Events match the sub-target exactly, so the first call reaches those without one and
        // this call those that name it. Skipping the empty case keeps the first group from being
        // counted twice.
        if (!eventSub.empty())
            EventList::CheckEvent(action, eventSub, count);
    }
    // The guide counts in whole numbers: a count of 2.5 reaches it as 2.
    if (hearers & Guide)
        Player::CheckGuide(action, static_cast<std::int64_t>(count));
}

void CounterFacts::Moved(Stat counter)
{
    if (IsHeardBy(counter, Achievements))
        Achieve::CheckAchieve(counter);
}

} // namespace wl
