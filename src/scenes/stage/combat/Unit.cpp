#include "scenes/stage/combat/Unit.h"

#include "engine/layout/Layout.h"
#include "model/core/ResourceMgr.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

void Unit::BeforeBind(Attributes&, Layout& layout)
{
    _Anchor = layout["Anchor"];
}

void Unit::Update()
{
    // Most units carry no state in most frames, and a call that finds none costs more than the look.
    if (!_BuffList.empty())
        Tick(_BuffList, &Unit::BuffActive, &Unit::BuffEnd);
    if (!_DebuffList.empty())
        Tick(_DebuffList, &Unit::DebuffActive, &Unit::DebuffEnd);
}

void Unit::Tick(std::vector<UnitState>& states, Handler active, Handler end)
{
    // A tick that kills may empty the list, so a handler gets a copy and the place is checked anew.
    for (size_t i = states.size(); i-- > 0 && i < states.size();) {
        const BuffCheck result = states[i].Check();
        if (result == BuffCheck::Check)
            continue;
        const UnitState state = states[i];
        if (result == BuffCheck::End)
            states.erase(states.begin() + static_cast<std::ptrdiff_t>(i));
        (this->*(result == BuffCheck::End ? end : active))(state);
    }
}

void Unit::SetHP(double hp)
{
    _HP = hp;
    SetProgressBar();
}

void Unit::CutToMaxHP()
{
    SetHP(std::min(_HP, GetMaxHP()));
}

double Unit::SumOf(const std::vector<UnitState>& states, Stat type)
{
    double sum = 0;
    for (const UnitState& state : states)
        if (state.GetSubType() == type)
            sum += state.GetUpValue();
    return sum;
}

bool Unit::HasBuff(Stat type) const
{
    return std::ranges::find(_BuffList, type, &UnitState::GetSubType) != _BuffList.end();
}

void Unit::Buff(Unit& caster, int skill)
{
    _BuffList.emplace_back(caster, skill);
}

void Unit::Debuff(Unit& caster, int skill)
{
    if (!HasBuff(Stat::Buff_Immune))
        _DebuffList.emplace_back(caster, skill);
}

void Unit::PlayHit(int skill, bool separateSound) const
{
    EffectMgr::Instance().CreateSkillEffect(*_Anchor, Skill::GetHitEffect(skill));
    ResourceMgr::PlayFX(Skill::GetHitSound(skill), separateSound);
}

} // namespace wl
