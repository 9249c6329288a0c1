// The arithmetic of a fight: whether a blow lands, and what it takes, heals or earns.
#pragma once

#include "model/core/Stat.h"

#include <functional>
#include <string>

namespace wl {

/// The look of a damage number.
enum class DamageType { Damage, Cri, ExCri };

namespace HitRules {

/// Gives the cat's combat value of a stat.
using CatStats = std::function<double(Stat)>;

/// What all hits of one use of a skill have in common.
struct Strike {
    double _Damage; ///< Before defence.
    double _Pen;    ///< In percent.
};

struct Hit {
    DamageType _Type;
    double _Damage; ///< Whole, and at least 1.
};

/// Rolls for a hit. With neither accuracy nor evasion it misses.
bool RollLands(double acc, double eva);

/// `attack` is the cat's attack value times the factor with which the skill is used.
Strike GetStrike(int skill, double attack, double targetMaxHP, const CatStats& cat);
/// Takes off the defence, and rolls for the criticals. `element` is the stat that boosts this hit, or None.
Hit RollHit(const Strike& strike, double def, Stat element, const CatStats& cat);
/// What a hit takes off a boss. It need not stay whole.
double ScaleForBoss(double damage, int skill, const std::string& bossKey);

/// The cat's health at full. A buff that trades health for attack may take more than there is: the cat keeps a point,
/// and can still fall.
double GetCatMaxHP(const CatStats& cat);
/// The cat's attack value, to which a buff may add `healthShare` percent of its health at full.
double GetCatDamage(const CatStats& cat, double healthShare);

/// What a fish's bite takes off the cat.
double GetBite(double atk, double dmgDec);
double GetHealing(int skill, double catMaxHP);

/// No fight, and no buff, earns more gold than this.
constexpr double MaxFightGold = 10'000'000;
/// The reeling gold after one more hit.
double AddRillingGold(double gold, double damage);

} // namespace HitRules
} // namespace wl
