/*
 * Times one buff or debuff: each `Check` tells the caller to wait, to apply it now or to end it.
 */
#include "scenes/stage/combat/UnitState.h"

#include "model/core/SystemMgr.h"
#include "scenes/stage/combat/Unit.h"

namespace wl {

UnitState::UnitState(Unit& caster, int skill) : _Unit(caster), _Skill(skill), _SubType(Skill::GetSubType(skill)) {}

Unit& UnitState::GetUnit() const
{
    return *_Unit;
}

double UnitState::GetUpValue() const
{
    return GetValue() + (Skill::GetBuffTimeUp(_Skill) ? 0 : Skill::GetUpValue(_Skill));
}

BuffCheck UnitState::Check()
{
    const double now = SystemMgr::GetTimestamp();
    if (_Time >= now)
        return BuffCheck::Check;
    // The last period runs out before the end: a count of 3 and a period of 5 act at 0, 5 and 10,
    // and end after 15.
    if (_Cnt >= Skill::GetBuffCnt(_Skill))
        return BuffCheck::End;
    ++_Cnt;
    // The up value lengthens either the period, as here, or the strength in `GetUpValue`, never
    // both.
    _Time = now + Skill::GetSkillTime(_Skill) + (Skill::GetBuffTimeUp(_Skill) ? Skill::GetUpValue(_Skill) : 0);
    return BuffCheck::Active;
}

} // namespace wl
