/*
 * Computes a fight's numbers from the skill tables and from the cat's stats, which come in through
 * a callback. For an attack, GetStrike gives what all hits of one use share, and RollHit turns
 * that into a single hit with its own critical rolls; ScaleForBoss then adjusts the damage for a
 * boss. Nothing is kept between calls, and stats given in percent are divided by 100 where they
 * are applied.
 */
#include "model/stage/HitRules.h"

#include "engine/Random.h"
#include "model/core/Reduction.h"
#include "model/growth/CatSkill.h"
#include "model/stage/Boss.h"
#include "model/stage/Skill.h"

#include <algorithm>
#include <cmath>

namespace wl::HitRules {

namespace {

constexpr int Percent = 100;
constexpr double DamagePerGold = 1000;
constexpr double LeastCatMaxHP = 1;

// From 0 to 99, so `chance > roll` succeeds in exactly `chance` cases of 100.
int RollPercent()
{
    return Random::Range(0, Percent);
}

} // namespace

bool RollLands(double acc, double eva)
{
    const int roll = RollPercent();
    // With acc 300 and eva 100 the bar is 100 * 100 / 400 = 25, so rolls of 25 to 99 land: 75
    // percent. Without evasion the bar is 0 and every roll lands.
    return acc + eva != 0 && eva * Percent / (acc + eva) <= roll;
}

Strike GetStrike(int skill, double attack, double targetMaxHP, const CatStats& cat)
{
    const double power = Skill::GetUpValue(skill) + Skill::GetAttackDamage(skill);
    const double pen = std::min<double>(cat(Stat::pen) + Skill::GetAttackPen(skill), Percent);
    // Such a skill takes a share of the target's full health; the cat's attack and skill bonus
    // play no part.
    if (Skill::GetSubType(skill) == Stat::Hp_per_dmg)
        return {targetMaxHP * power / Percent, pen};
    const double bonus = Skill::GetAttackInc(skill) ? cat(Stat::skill_inc) : 0;
    return {attack * (power + bonus) / Percent, pen};
}

Hit RollHit(const Strike& strike, double def, Stat element, const CatStats& cat)
{
    // Defence counts squared: def 10 against 50 percent penetration takes off 100 * 0.5 = 50. The
    // result may be negative until the floor below.
    Hit hit{DamageType::Damage, strike._Damage - std::max(def * def * (1 - strike._Pen / Percent), 0.0)};
    const double criticalChance = cat(Stat::cri_chan);
    if (criticalChance > RollPercent())
        hit = {DamageType::Cri, hit._Damage * cat(Stat::cri_dmg) / Percent};
    // Possible only once an ordinary critical is certain, so it multiplies damage already raised:
    // 100 with cri_dmg 200 and criEx_dmg 150 becomes 200, then 300.
    if (criticalChance >= Percent && cat(Stat::criEx_chan) > RollPercent())
        hit = {DamageType::ExCri, hit._Damage * cat(Stat::criEx_dmg) / Percent};
    if (element != Stat::None)
        hit._Damage = hit._Damage * cat(element) / Percent;
    // The floor comes last, so that neither defence nor a small factor leaves a hit below 1.
    hit._Damage = std::trunc(std::max(hit._Damage, 1.0));
    return hit;
}

double ScaleForBoss(double damage, int skill, const std::string& bossKey)
{
    if (Boss::GetBossType(bossKey) == BossType::Normal)
        damage = damage * Player::GetStat(Stat::boss_dmg_inc) / Percent;
    if (skill == Skill::JumpStrike && CatSkill::GetGet(Skill::JumpStrikeBoost))
        damage = damage * (Skill::GetPassiveValue(Skill::JumpStrikeBoost, true) + Percent) / Percent;
    return damage;
}

double GetCatMaxHP(const CatStats& cat)
{
    return std::max(cat(Stat::hp) * cat(Stat::hp_per) / Percent * cat(Stat::hp_inc) / Percent, LeastCatMaxHP);
}

double GetCatDamage(const CatStats& cat, double healthShare)
{
    const double fromHealth = healthShare != 0 ? GetCatMaxHP(cat) * healthShare / Percent : 0;
    return fromHealth + cat(Stat::atk) * cat(Stat::atk_per) / Percent * cat(Stat::atk_inc) / Percent;
}

double GetBite(double atk, double dmgDec)
{
    return atk * GetReducedShare(dmgDec);
}

double GetHealing(int skill, double catMaxHP)
{
    const double value = Skill::GetUpValue(skill) + Skill::GetHealingValue(skill);
    switch (Skill::GetSubType(skill)) {
    case Stat::Heal_hp_per: return catMaxHP * value / Percent;
    case Stat::Heal_hp: return value;
    default: return value / Percent;
    }
}

double AddRillingGold(double gold, double damage)
{
    // A thousand damage adds one gold, and the sum is at least 1 from the first hit: 0 gold and
    // 500 damage give 1, not 0.5.
    return std::clamp(gold + damage / DamagePerGold, 1.0, MaxFightGold);
}

} // namespace wl::HitRules
