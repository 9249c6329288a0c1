/// Base of every fighter: its health, the buffs and debuffs that it holds, and what a skill can do to it.
#pragma once

#include "engine/scene/Component.h"
#include "scenes/stage/combat/UnitState.h"

namespace wl {

class Unit : public Component {
public:
    /// Where skill and hit effects are placed on it: its widget "Anchor".
    Node& GetAnchor() const { return *_Anchor; }
    double GetHP() const { return _HP; }
    void SetHP(double hp);
    /// The summed strengths of its buffs, or debuffs, of one sub-type.
    double GetBuffValue(Stat type) const { return SumOf(_BuffList, type); }
    double GetDebuffValue(Stat type) const { return SumOf(_DebuffList, type); }
    bool HasBuff(Stat type) const;
    /// Shows and sounds a skill's landing on this unit.
    void PlayHit(int skill, bool separateSound = true) const;

    virtual std::string GetKey() const { return {}; }
    virtual double GetMaxHP() const = 0;
    /// Its attack value.
    virtual double GetDamage() const { return 0; }
    virtual void SetProgressBar() {}

    /// False when the skill did nothing. `value` multiplies an attack's damage.
    virtual bool UseSkill(int skill, double value) = 0;
    /// Takes one use of an attack skill. The attacker runs the routine.
    virtual Routine Damage(Ref<Unit> attacker, int skill, double value) = 0;
    virtual void Healing(double /*healing*/) {}
    virtual void Buff(Unit& caster, int skill);
    virtual void Debuff(Unit& caster, int skill);

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    /// Ticks the buffs, then the debuffs.
    void Update() override;

    /// A state has left its list by the time that its end is handled.
    virtual void BuffActive(const UnitState&) {}
    virtual void BuffEnd(const UnitState&) {}
    virtual void DebuffActive(const UnitState&) {}
    virtual void DebuffEnd(const UnitState&) {}

    /// Takes health down to the maximum, which may have dropped.
    void CutToMaxHP();

    double _HP = 0;
    std::vector<UnitState> _BuffList, _DebuffList;

private:
    using Handler = void (Unit::*)(const UnitState&);

    static double SumOf(const std::vector<UnitState>& states, Stat type);
    void Tick(std::vector<UnitState>& states, Handler active, Handler end);

    Ref<Node> _Anchor;
};

} // namespace wl
