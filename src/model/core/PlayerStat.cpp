/*
 * Totals one stat of the player from two parts. `Base` depends on the clock and is computed at
 * each call; `Own` is kept per stat, stamped with the generation in which it was computed. Raising
 * the generation outdates every kept value at once, without touching the entries. Whatever changes
 * a source that `Own` reads must therefore call `Player::ForgetStats` after the change, or the old
 * value goes on being used.
 */
#include "model/core/Player.h"

#include "base/Log.h"
#include "model/core/Accumulate.h"
#include "model/core/HotTime.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/growth/CatSkill.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/PromotionStat.h"
#include "model/growth/SkillTotal.h"
#include "model/growth/Skin.h"
#include "model/growth/Tier.h"
#include "model/growth/UpgradeDEX.h"
#include "model/growth/UpgradeSTR.h"
#include "model/growth/UpgradeStatus.h"
#include "model/growth/UpgradeVIT.h"
#include "model/growth/UpgradeWIS.h"
#include "model/stage/Buff.h"
#include "model/stage/Skill.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace wl {

namespace {

/// What each source gives toward one stat.
class Sources {
public:
    explicit Sources(Stat stat) : _Stat(stat) {}

    /// The sources that feed every stat. Buffs and the hot time run out with the clock, so these are never kept.
    double Base() const
    {
        return Skin::GetStat(Player::GetSkin(), _Stat) + Buff::GetBuff(_Stat) +
               FishingRodSkin::GetStat(Player::GetFishingRodSkin(), _Stat) + HotTime::GetStat(_Stat);
    }
    double Own() const;

private:
    static int Points(Stat attribute) { return Accumulate::GetData(attribute); }
    // Goes by the counter of the stat itself, whereas the attribute tables in `Own` go by the
    // counter of STR, DEX, WIS or VIT.
    double Bought() const { return UpgradeStatus::GetValue(_Stat, Points(_Stat)); }
    // Reads the sums that `SetZodiacGradeStat` last built, not the slots themselves.
    double Grade() const { return Player::GetZodiacGradeStatValue(_Stat); }
    // Piece 0 is the flat value, 1 and 2 are the percentages. `Own` adds each to a different stat:
    // `atk`, `atk_per` and `atk_inc`.
    static double AtkPiece(int num) { return Player::GetZodiacSlotStat(Player::FirstZodiacAtkSlot + num); }
    static double HpPiece(int num) { return Player::GetZodiacSlotStat(Player::FirstZodiacHpSlot + num); }
    double Worn() const { return Player::GetArtifactStatValue(_Stat); }
    double Collected() const { return Artifact::GetTakeStatValue(_Stat); }
    double Treasures() const { return Treasure::GetTakeStatValue(_Stat); }
    double Rod() const { return FishingRod::GetAddStatValue(Player::GetFishingRod(), _Stat); }
    double Ability() const { return ColleagueType::GetAbilityStatValue(_Stat); }
    double Promotion() const { return PromotionStat::GetPresetStatValue(_Stat); }
    double Passive() const { return Skill::GetPassiveValue(_Stat); }
    double Material(int colleague) const
    {
        return Grade() + ColleagueType::GetStatValue(ColleagueType::MaterialLine, colleague);
    }
    double Damage(int colleague) const
    {
        return Grade() + ColleagueType::GetStatValue(ColleagueType::DamageLine, colleague);
    }

    // The rod's attack, scaled by `atk_wp_inc` as a percentage: 20 of it with a rod of 500 gives
    // 100. This asks `GetStat` for another total from within `Own`, which ends there because
    // `atk_wp_inc` itself needs only the zodiac grade.
    static double RodShare()
    {
        return Player::GetStat(Stat::atk_wp_inc) / 100 * FishingRod::GetAtkPer(Player::GetFishingRod(), 0);
    }

    /// The last multiplier of attack and that of health differ only in their zodiac piece.
    double Increase(double piece) const
    {
        // The brackets around the guardian's two values matter as well: they are added to each
        // other before they join the sum. In doubles (0.1 + 0.2) + 0.3 and 0.1 + (0.2 + 0.3)
        // differ in the last digit.
        return Grade() + Tier::GetStatValue(Player::GetTier()) + Promotion() + Ability() + Treasures() + piece +
               CatSkill::GetTakeStatUpValue(_Stat) + Passive() +
               (Guardian::GetTakeStatValue() + Guardian::GetEquipStatValue());
    }

    Stat _Stat;
};

// The order of the terms is part of the rule: a sum of doubles depends on it.
double Sources::Own() const
{
    using enum Stat;
    switch (_Stat) {
    case STR:
    case DEX:
    case WIS:
    case VIT: return Points(_Stat);
    // An empty flat slot adds 0 here, not the bare value of 1 that `GetZodiacAtkStat` starts from.
    case atk: return Grade() + UpgradeSTR::GetAtk(Points(STR)) + Bought() + Treasures() + AtkPiece(0);
    case atk_per:
        return FishingRod::GetTakeAtkPerValue() + (Grade() + Worn() + Collected() + RodShare()) + Treasures() +
               AtkPiece(1);
    case atk_inc: return Increase(AtkPiece(2));
    case hp: return Grade() + Bought() + Worn() + Collected() + Treasures() + HpPiece(0);
    case hp_per: return Grade() + UpgradeVIT::GetHPPer(Points(VIT)) + Treasures() + HpPiece(1);
    case hp_inc: return Increase(HpPiece(2));
    case hp_gen: return Grade() + Bought() + Worn() + Collected();
    case hp_gen_per: return Grade() + UpgradeVIT::GetHPGenPer(Points(VIT)) + Passive();
    case atk_spd:
        return Grade() + UpgradeDEX::GetAtkSpd(Points(DEX)) + Rod() + Worn() + Collected() + Treasures() + Passive();
    case cri_dmg: return Grade() + UpgradeDEX::GetCriDmg(Points(DEX)) + Bought() + Rod() + Treasures();
    case cri_chan: return Bought() + Rod();
    case criEx_dmg: return Grade() + UpgradeDEX::GetCriExDmg(Points(DEX)) + Bought();
    case criEx_chan: return Bought();
    case acc:
        return Grade() + Ability() + UpgradeWIS::GetAcc(Points(WIS)) + Rod() + Promotion() + Treasures() + Passive();
    case pen: return Grade() + Ability() + Rod() + Promotion();
    case exp_inc: return Grade() + Ability() + UpgradeWIS::GetEXPInc(Points(WIS)) + Worn() + Collected() + Promotion();
    case gold_inc:
        return Grade() + Ability() + UpgradeWIS::GetGoldInc(Points(WIS)) + Worn() + Collected() + Promotion();
    case skill_inc:
        return Grade() + UpgradeSTR::GetSkillInc(Points(STR)) + SkillTotal::GetStatValue(SkillTotal::GetLV());
    case delay_dec: return Grade() + UpgradeSTR::GetDelayDec(Points(STR)) + Worn() + Collected();
    case hos_dmg_inc: return Grade() + Promotion() + Ability() + Passive();
    case hos_time_inc:
    case enemy_hp_dec:
    case eqg_cost_dec:
    case upg_cost_dec: return Grade() + Promotion() + Ability();
    case mat_inc:
    case mat_wp_inc: return Grade() + Ability() + Worn() + Collected() + Promotion();
    case atk_wp_inc:
    case mat_enchan_inc:
    case expEX_inc:
    case goldEx_inc: return Grade();
    case mat_fire_inc: return Material(ColleagueType::Fire);
    case mat_water_inc: return Material(ColleagueType::Water);
    case mat_wind_inc: return Material(ColleagueType::Wind);
    case mat_land_inc: return Material(ColleagueType::Land);
    case dmg_fire_inc: return Damage(ColleagueType::Fire);
    case dmg_water_inc: return Damage(ColleagueType::Water);
    case dmg_wind_inc: return Damage(ColleagueType::Wind);
    case dmg_land_inc: return Damage(ColleagueType::Land);
    case dmg_dec: return Grade() + Worn() + Collected();
    case boss_dmg_inc:
    case eva: return Grade() + Passive();
    // A stat without a case has no part of its own, so its total is `Base` alone. A new stat needs
    // a case here before any of these sources counts toward it.
    default: return 0;
    }
}

/// The part of each stat that only the player's record and tables give, kept until one of them changes or a friend's
/// ability runs out. The share of the rod that `atk_per` counts goes by `atk_wp_inc` whole, buffs and all, so `atk_per`
/// is not kept.
struct Kept {
    std::uint64_t _Generation = 0; ///< 0 while nothing is kept.
    double _Own = 0;
};
// Indexed by the number of the stat, and grown when a higher one is first asked for.
std::vector<Kept> kept;
// Starts at 1, so that a new entry, stamped 0, can never pass for a current one.
std::uint64_t generation = 1;
bool checking = false;
/// The times between which the running abilities stay the same, for one generation.
std::uint64_t windowGeneration = 0;
double windowFrom = 0, windowUntil = 0;

/// The generation of what is kept now: a new one once the clock has passed an ability's end, or gone back.
std::uint64_t CurrentGeneration()
{
    const double now = SystemMgr::GetTimestamp();
    // The start belongs to the window and the end does not. For a window from 100 to 160, a call
    // at 159 keeps everything, while calls at 160 or at 99 outdate it.
    if (windowGeneration != generation || now < windowFrom || now >= windowUntil) {
        // If `ForgetStats` has raised the generation since the window was set, the entries are
        // outdated already and only the window has to be renewed.
        if (windowGeneration == generation)
            ++generation;
        windowGeneration = generation;
        windowFrom = now;
        windowUntil = ColleagueType::GetNextAbilityEnd(now);
    }
    return generation;
}

double OwnPart(Stat stat)
{
    const Sources sources(stat);
    // Returning here also keeps the nested `GetStat` of `RodShare` away from the entry below.
    if (stat == Stat::atk_per)
        return sources.Own();
    const auto index = static_cast<std::size_t>(stat);
    // Index 12 in a vector of 5 grows it to 13, and the entries in between stay at generation 0
    // until they are asked for.
    if (index >= kept.size())
        kept.resize(index + 1);
    // Taken only after the resize, which may move the entries. For the same reason the `Own` of a
    // kept stat must not ask for another stat's total: a resize in there would leave this
    // reference dangling.
    Kept& entry = kept[index];
    // The generation is read before the sources are summed. Were it raised meanwhile, the entry
    // would carry the older number and be computed again at the next call.
    if (const std::uint64_t current = CurrentGeneration(); entry._Generation != current) {
        entry._Own = sources.Own();
        entry._Generation = current;
    } else if (checking) {
        // An exact comparison is right here, since the same terms added in the same order give the
        // same double. A difference means that a source has changed without a call of
        // `ForgetStats`.
        if (const double fresh = sources.Own(); fresh != entry._Own) {
            Log::Error("the kept {} of {} differs from the {} that its sources give now", NameOf(stat), entry._Own,
                       fresh);
            std::abort();
        }
    }
    return entry._Own;
}

} // namespace

double Player::GetStat(Stat stat)
{
    // A local of its own fixes that the base is computed first, as C++ leaves the order of the
    // operands of + open.
    const double base = Sources(stat).Base();
    return base + OwnPart(stat);
}

// Computes nothing itself: each stat is summed anew when it is next asked for, so several calls in
// a row cost little.
void Player::ForgetStats()
{
    ++generation;
}

// While this is on, each kept stat is summed again at every query, which gives up the time that
// keeping saves, and a mismatch ends the program.
void Player::CheckKeptStats(bool check)
{
    checking = check;
}

} // namespace wl
