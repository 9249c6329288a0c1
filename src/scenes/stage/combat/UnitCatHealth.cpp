// The cat's stats and health, and what bites and buffs do to them.
#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/stage/HitRules.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/combat/UnitFish.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

namespace {

/// The percent of attack that a buff gives for each percent of health that it takes.
constexpr double AttackPerHealth = 10;
constexpr double RegenerationSeconds = 1;
constexpr double FlashSeconds = 0.01;
constexpr Color Wounded = Color::Hex(0xFF0000);

void PayGatheredGold(double gathered)
{
    // Fractions are dropped before the test, so 0.9 gathered pays nothing and 12.7 pays 12. The
    // cap applies to each buff that ends, not to the whole fight.
    const double amount = std::min(std::trunc(gathered), HitRules::MaxFightGold);
    if (amount <= 0)
        return;
    const Resource gold(DataType::Item, Item::Gold, amount);
    gold.Receive();
    EffectMgr::Instance().AddReward(gold);
}

} // namespace

double UnitCat::GetStat(Stat stat) const
{
    // `Buff_hp_decrease_atk` has no total of its own here but is traded between two others: at a
    // value of 5, `hp_per` falls by 5 and `atk_per` rises by 50.
    double value = GetBuffValue(stat) - GetDebuffValue(stat);
    if (stat == Stat::hp_per)
        value -= GetBuffValue(Stat::Buff_hp_decrease_atk);
    else if (stat == Stat::atk_per)
        value += AttackPerHealth * GetBuffValue(Stat::Buff_hp_decrease_atk);
    return value + Player::GetStat(stat);
}

double UnitCat::GetMaxHP() const
{
    // The rules read each stat through `GetStat`, so the maximum moves as buffs come and go;
    // nothing stores it.
    return HitRules::GetCatMaxHP([this](Stat stat) { return GetStat(stat); });
}

double UnitCat::GetDamage() const
{
    return HitRules::GetCatDamage([this](Stat stat) { return GetStat(stat); }, GetBuffValue(Stat::Buff_hp_excess_dmg));
}

void UnitCat::SetProgressBar()
{
    if (_ProgressBar)
        _ProgressBar->SetValue(_HP / GetMaxHP());
}

void UnitCat::Healing(double healing)
{
    SetHP(std::min(_HP + healing, GetMaxHP()));
}

Routine UnitCat::HPGen()
{
    for (;;) {
        // A `hp_gen` of 40 at a `hp_gen_per` of 150 heals 60 each time. At full health the loop
        // idles on, ready for the next bite; `Damage` stops it when health runs out.
        if (_HP < GetMaxHP())
            Healing(GetStat(Stat::hp_gen) * GetStat(Stat::hp_gen_per) / 100);
        co_await Seconds(RegenerationSeconds);
    }
}

bool UnitCat::IsImmuneTo(Attribute element) const
{
    return HasBuff(Stat::Buff_Immune_dmg) || std::ranges::any_of(_BuffList, [element](const UnitState& buff) {
               return buff.GetSubType() == Stat::Buff_Immune_attribute && Attribute(buff.GetValue()) == element;
           });
}

Routine UnitCat::Damage(Ref<Unit> attacker, int, double)
{
    // The cast throws for an attacker that is not a `UnitFish`, so only fish may be passed here.
    const auto& fish = dynamic_cast<UnitFish&>(*attacker);
    if (IsImmuneTo(fish.GetAttribute()))
        co_return;
    if (!HitRules::RollLands(fish.GetAcc(), GetStat(Stat::eva))) {
        EffectMgr::Instance().CreateMissEffect(_Label.Name->GetNode(), true);
        co_return;
    }
    // A bite that lands after health has run out must not fail the run a second time.
    if (_HP <= 0)
        co_return;

    SetHP(_HP - HitRules::GetBite(fish.GetAtk(), GetStat(Stat::dmg_dec)));
    // Each gold buff gathers from the fish's full attack, not from the reduced bite: an attack of
    // 200 at a strength of 15 adds 30. `BuffEnd` pays it out.
    for (UnitState& buff : _BuffList)
        if (buff.GetSubType() == Stat::Hit_per_gold)
            buff.SetTemp(fish.GetAtk() * buff.GetUpValue() / 100);
    DamageEffect();
    _Skeleton.Cat->SetColor(Wounded);
    if (_HP <= 0) {
        // Regeneration stops first, or its next round would give a beaten cat health again.
        _HPGen.Stop();
        FishingMgr::Instance().FailRun();
        FishingMgr::Instance().QueueDefeatAdvice();
    }
    co_await Seconds(FlashSeconds);
    _Skeleton.Cat->SetColor({});
}

void UnitCat::Buff(Unit& caster, int skill)
{
    PlayHit(skill);
    Unit::Buff(caster, skill);
}

void UnitCat::BuffActive(const UnitState& state)
{
    // The trade of health for attack lowers the maximum, so health above it is cut. A `hp` buff
    // instead fills the health that it adds.
    if (state.GetSubType() == Stat::Buff_hp_decrease_atk)
        CutToMaxHP();
    else if (state.GetSubType() == Stat::hp)
        SetHP(_HP + state.GetUpValue());
}

void UnitCat::BuffEnd(const UnitState& state)
{
    // When the trade ends the maximum rises and health stays, so only the bar's share changes;
    // when `hp` ends the maximum falls, and health has to follow it.
    switch (state.GetSubType()) {
    case Stat::Hit_per_gold: PayGatheredGold(state.GetTemp()); break;
    case Stat::Buff_hp_decrease_atk: SetProgressBar(); break;
    case Stat::hp: CutToMaxHP(); break;
    default: break;
    }
}

} // namespace wl
