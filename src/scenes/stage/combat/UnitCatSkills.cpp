// How the skills of the cat and of its colleagues take effect.
#include "model/core/Player.h"
#include "model/core/ResourceMgr.h"
#include "model/growth/ColleagueType.h"
#include "scenes/stage/combat/ColleagueCat.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/SkillSpeech.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

// False means that the skill found no target or that the scene allows no summons; in both cases
// nothing is played or said. Types without a case here return true, also in silence.
bool UnitCat::UseSkill(int skill, double value)
{
    FishingMgr& scene = FishingMgr::Instance();
    switch (Skill::GetSkillType(skill)) {
    case SkillType::attack:
    case SkillType::buff:
    case SkillType::debuff:
    case SkillType::healing:
        if (!UseOnTargets(skill, value, scene.GetTargetList(skill)))
            return false;
        break;
    case SkillType::time:
        PlayCast(skill);
        // The two values add up: an up value of 2 and a skill time of 5 stop time for 7.
        scene.TimeStop(Skill::GetUpValue(skill) + Skill::GetSkillTime(skill));
        break;
    case SkillType::cooltime: ShortenCoolDowns(skill); break;
    case SkillType::summon:
        if (!scene.AllowsSummons())
            return false;
        PlayCast(skill);
        scene.AddSwimFish(Skill::GetSummonValue(skill, true));
        break;
    default: return true;
    }
    CheckCatDesc(skill);
    return true;
}

bool UnitCat::UseOnTargets(int skill, double value, const std::vector<Ref<Unit>>& targets)
{
    if (targets.empty())
        return false;
    // The cast plays once for each use, however many targets there are.
    PlayCast(skill);
    for (const Ref<Unit>& target : targets) {
        switch (Skill::GetSkillType(skill)) {
        // Each target gets a routine of its own, so the waits between the hits on one do not hold
        // up the next.
        case SkillType::attack: StartRoutine(target->Damage(this, skill, value)); break;
        case SkillType::buff: target->Buff(*this, skill); break;
        case SkillType::debuff: target->Debuff(*this, skill); break;
        // The amount comes from this cat's maximum health, not the target's.
        default: target->PlayHit(skill); target->Healing(HitRules::GetHealing(skill, GetMaxHP()));
        }
    }
    return true;
}

void UnitCat::ShortenCoolDowns(int skill)
{
    // This shows the skill's hit effect on the cat along with the cast sound, which is why
    // `PlayCast` is not used.
    EffectMgr::Instance().CreateSkillEffect(GetAnchor(), Skill::GetHitEffect(skill));
    ResourceMgr::PlayFX(Skill::GetCastSound(skill));
    const float seconds = Skill::GetSkillTime(skill) + static_cast<float>(Skill::GetUpValue(skill));
    // No slot is passed over, even one that holds this very skill.
    for (int slot = 0; slot < Player::SkillSlotCnt; ++slot)
        Player::DownSkillCool(slot, seconds);
}

void UnitCat::PlayCast(int skill) const
{
    EffectMgr::Instance().CreateSkillEffect(GetAnchor(), Skill::GetCastEffect(skill));
    ResourceMgr::PlayFX(Skill::GetCastSound(skill));
}

void UnitCat::CheckCatDesc(int skill)
{
    const int owner = Skill::GetColleagueType(skill);
    // An owner outside 0 to `Count` - 1 means that the skill belongs to no colleague, so the cat
    // speaks the line itself. If the owner is not found in the scene, the line goes unsaid.
    if (owner < 0 || owner >= ColleagueType::Count)
        _Bubble->SetCatDesc(Skill::GetCatDesc(skill));
    else if (ColleagueCat* colleague = FishingMgr::Instance().FindColleague(owner))
        colleague->SetCatDesc(Skill::GetCatDesc(skill));
}

} // namespace wl
