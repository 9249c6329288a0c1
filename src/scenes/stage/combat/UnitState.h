/// One landing of a buff or a debuff. It is active at once and after each period, as often as its skill says.
#pragma once

#include "base/Ref.h"
#include "model/stage/Skill.h"

namespace wl {

class Unit;

enum class BuffCheck { Check, Active, End };

class UnitState {
public:
    UnitState(Unit& caster, int skill);

    /// The caster, not the holder.
    Unit& GetUnit() const;
    Stat GetSubType() const { return _SubType; }
    int GetValue() const { return Skill::GetBuffValue(_Skill); }
    /// Its strength.
    double GetUpValue() const;
    BuffCheck Check();

    /// Adds to what it has gathered.
    void SetTemp(double value) { _Temp += value; }
    double GetTemp() const { return _Temp; }

private:
    Ref<Unit> _Unit;
    int _Skill;
    Stat _SubType;
    int _Cnt = 0;
    double _Time = 0; ///< Of the next tick, on the game clock.
    double _Temp = 0;
};

} // namespace wl
