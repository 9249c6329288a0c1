/*
 * Works out what the cat's attacks and debuffs do to a fish, and lets the fish strike back through
 * `UseSkill`. A strike runs as a routine that rolls each hit, hands those that land to `TakeHit`
 * and looks for death at the end; damage over time comes in through `DebuffActive` and looks for
 * death at once. Both ways meet in `TakeDamage` and `CheckDeath`. `BeginLife` has to come before
 * them, as health and defence are looked up by the species that it sets.
 */
#include "scenes/stage/combat/UnitFish.h"

#include "model/core/Reduction.h"
#include "model/stage/Boss.h"
#include "model/stage/Fish.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

namespace {

bool ActsOnHealth(const UnitState& state)
{
    const Stat type = state.GetSubType();
    return type == Stat::hp || type == Stat::hp_inc || type == Stat::hp_per;
}

HitRules::CatStats StatsOf(const UnitCat& cat)
{
    // The callable holds a reference, so it must not outlive the cat; it reads each stat afresh
    // when called.
    return [&cat](Stat stat) { return cat.GetStat(stat); };
}

} // namespace

void UnitFish::BeforeBind(Attributes& attributes, Layout& layout)
{
    Unit::BeforeBind(attributes, layout);
    _Texture = layout["Picture"];
    _Swim = layout["Swim"];
    _Flinch = layout["Flinch"];
}

std::string UnitFish::GetElementIcon(Attribute element)
{
    return fmt::format("v_icon0{}", static_cast<int>(element));
}

Attribute UnitFish::GetAttribute() const
{
    return Fish::GetAttribute(_FishKey);
}

double UnitFish::GetAtk() const
{
    return Boss::GetAtk(_BossKey);
}

float UnitFish::GetAtkSpd() const
{
    // The debuff adds to the wait between bites and so slows the fish: 2 seconds and a debuff of
    // 0.5 give 2.5.
    return Boss::GetAtkSec(_BossKey) + static_cast<float>(GetDebuffValue(Stat::atk_spd));
}

double UnitFish::GetDef() const
{
    return std::max(Fish::GetStat(_FishKey, Stat::def) - GetDebuffValue(Stat::def), 0.0);
}

double UnitFish::GetEva() const
{
    return Fish::GetStat(_FishKey, Stat::eva);
}

double UnitFish::GetAcc() const
{
    return Fish::GetStat(_FishKey, Stat::acc);
}

double UnitFish::GetMaxHP() const
{
    // The flat debuff comes off before the percentage is applied. The floor of 1 keeps debuffs
    // alone from bringing the maximum to zero.
    const double hp = Fish::GetStat(_FishKey, Stat::hp) - GetDebuffValue(Stat::hp);
    return std::max(hp * GetReducedShare(GetDebuffValue(Stat::hp_per)), 1.0);
}

void UnitFish::BeginLife(const std::string& fishKey)
{
    // The key goes first, since `GetMaxHP` reads the stats of that species. The new life number
    // lets strikes begun on the last life see that they are out of date.
    _FishKey = fishKey;
    _HP = GetMaxHP();
    _Alive = true;
    ++_Life;
}

void UnitFish::CheckDeath()
{
    if (!_Alive || _HP > 0)
        return;
    // The flag is cleared before `Die`, so a further check from there or from a later tick cannot
    // kill the fish twice.
    EndLife();
    Die();
}

bool UnitFish::UseSkill(int skill, double value)
{
    if (Skill::GetSkillType(skill) == SkillType::attack)
        for (const Ref<Unit>& target : FishingMgr::Instance().GetTargetList(skill))
            StartRoutine(target->Damage(this, skill, value));
    return true;
}

Routine UnitFish::Damage(Ref<Unit> attacker, int skill, double value)
{
    if (_HP <= 0 || FishingMgr::Instance().GetFishingState() == FishingState::Fail)
        co_return;
    auto& cat = dynamic_cast<UnitCat&>(*attacker);
    // The strike is fixed before the first hit, so buffs that change the cat's damage midway do
    // not alter it; accuracy, evasion and defence are read again for each hit.
    const HitRules::Strike strike = HitRules::GetStrike(skill, cat.GetDamage() * value, GetMaxHP(), StatsOf(cat));
    // The same object can start another life during a wait, with `_Alive` true again. A strike
    // begun in life 3 stops when it finds life 4.
    const int life = _Life;
    for (int hit = 0; hit < Skill::GetAttackHit(skill); ++hit) {
        if (HitRules::RollLands(cat.GetStat(Stat::acc), GetEva()))
            TakeHit(cat, skill, strike);
        else
            EffectMgr::Instance().CreateMissEffect(GetAnchor(), false, NumberBox());
        // The wait follows the last hit too: three hits at 0.2 seconds put the death check 0.6
        // seconds after the first. Until then, later hits still land on a fish whose health is
        // gone.
        co_await Seconds(Skill::GetSkillTime(skill));
        if (!_Alive || life != _Life)
            co_return;
    }
    CheckDeath();
}

void UnitFish::TakeHit(UnitCat& cat, int skill, const HitRules::Strike& strike)
{
    if (FeelsHits()) {
        const Stat element = Fish::GetAttribute(_FishKey, Skill::GetAttackAttribute(skill));
        const HitRules::Hit hit = HitRules::RollHit(strike, GetDef(), element, StatsOf(cat));
        const double damage = ScaleHit(hit._Damage, skill);
        // The drain is a share of the health really lost, as `TakeDamage` returns it: 200 lost at
        // a buff of 5 heals the cat by 10.
        const double drained = TakeDamage(damage) * cat.GetBuffValue(Stat::Buff_dmg_per) / 100;
        if (drained > 0)
            cat.Healing(drained);
        DamageEffect(hit._Type, damage);
    }
    SetProgressBar();
    PlayHit(skill, false);
}

double UnitFish::TakeDamage(double damage)
{
    // Health may fall below zero here; `CheckDeath` takes that as it takes zero.
    _HP -= damage;
    return damage;
}

std::optional<Rect> UnitFish::DrawnBox() const
{
    const Node& picture = _Texture->GetNode();
    if (!picture.IsActiveInHierarchy())
        return std::nullopt;
    return picture.WorldBounds();
}

void UnitFish::DamageEffect(DamageType type, double damage)
{
    EffectMgr::Instance().CreateDamageEffect(type, SystemMgr::GetDoubleString(damage, true), GetAnchor(), false,
                                             NumberBox());
    _Flinch->Restart();
}

void UnitFish::Debuff(Unit& caster, int skill)
{
    if (!HasBuff(Stat::Buff_Immune))
        PlayHit(skill);
    Unit::Debuff(caster, skill);
}

void UnitFish::DebuffActive(const UnitState& state)
{
    // No death check is needed after this cut, as the maximum is at least 1.
    if (ActsOnHealth(state))
        CutToMaxHP();
    else if (state.GetSubType() == Stat::Debuff_bind)
        _Swim->SetEnabled(false);
    else if (state.GetSubType() == Stat::Debuff_dmg && _HP > 0)
        TakeTick(state);
}

void UnitFish::TakeTick(const UnitState& state)
{
    // The caster's damage is read anew at each tick: 333 at a strength of 15 gives 49.95, cut to
    // 49. A tick rolls no miss, ignores defence and heals nothing.
    const double damage = std::trunc(state.GetUnit().GetDamage() * state.GetUpValue() / 100);
    TakeDamage(damage);
    DamageEffect(DamageType::Damage, damage);
    SetProgressBar();
    CheckDeath();
}

void UnitFish::DebuffEnd(const UnitState& state)
{
    if (ActsOnHealth(state))
        SetProgressBar();
    else if (state.GetSubType() == Stat::Debuff_bind)
        _Swim->SetEnabled(true);
}

} // namespace wl
