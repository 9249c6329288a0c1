/*
 * Answers questions about a skill bar slot by sending each slot number to the record of its owner.
 * Numbers below FirstCat go to a colleague, found by remainder, and the rest go to the cat's two
 * skills and two extension flags. GetState combines the owner's presence with the slot's extension
 * flag, which Unlock sets to 1. StartTimers reads the slot's skill and writes its times back to
 * Player under the same slot number.
 */
#include "model/stage/SkillSlot.h"

#include "model/core/Config.h"
#include "model/core/Cost.h"
#include "model/core/Player.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"

namespace wl {

namespace {

constexpr int FirstCatSlot = 0;
constexpr int SecondCatSlot = 1;

bool IsCats(int slot)
{
    return slot >= SkillSlot::FirstCat;
}

int ColleagueOf(int slot)
{
    // A main slot and its extra slot share a colleague: with four types, slots 1 and 5 both give
    // 1.
    return slot % ColleagueType::Count;
}

} // namespace

SkillSlot::State SkillSlot::GetState(int slot)
{
    // The first cat flag gates both cat slots, so slot 9 stays Locked until slot 8 is open,
    // whatever its own flag says.
    if (IsCats(slot) ? Player::GetCatSkillExtend(FirstCatSlot) != 1 : !ColleagueType::IsRecruited(ColleagueOf(slot)))
        return State::Locked;
    // Slots 0 to 3 and slot 8 have no purchase step, so they are open once their owner is there.
    if (slot < FirstExtra || slot == FirstCat)
        return State::Open;
    const int extend =
        IsCats(slot) ? Player::GetCatSkillExtend(SecondCatSlot) : ColleagueType::GetExtend(ColleagueOf(slot));
    return extend == 1 ? State::Open : State::Buyable;
}

int SkillSlot::GetSkill(int slot)
{
    const int skill =
        IsCats(slot) ? Player::GetCatSkill(slot - FirstCat) : Player::GetSkill(Player::GetSkillPreset(), slot);
    // Negative keys become 0, so that callers can test for an empty slot with a single comparison.
    return std::max(skill, 0);
}

bool SkillSlot::HasEmpty()
{
    for (int slot = 0; slot < FirstCat; ++slot)
        if (GetSkill(slot) == 0 && GetState(slot) == State::Open)
            return true;
    return false;
}

float SkillSlot::GetActivity(int skill)
{
    const float period = Skill::GetSkillTime(skill);
    // The time bonus is tested first and adds to the period, while a damage debuff multiplies it:
    // a period of 2 with a count of 5 lasts 10.
    if (Skill::GetBuffTimeUp(skill))
        return period + static_cast<float>(Skill::GetUpValue(skill));
    if (Skill::GetSubType(skill) == Stat::Debuff_dmg)
        return period * static_cast<float>(Skill::GetBuffCnt(skill));
    return period;
}

void SkillSlot::StartTimers(int slot)
{
    const int skill = GetSkill(slot);
    Player::SetSkillCool(slot, Skill::GetCoolTime(skill));
    if (const SkillType type = Skill::GetSkillType(skill); type == SkillType::buff || type == SkillType::debuff)
        Player::SetSkillTime(slot, GetActivity(skill));
}

Resource SkillSlot::GetUnlockCost(int slot)
{
    return IsCats(slot) ? Cost::GetCost(Cost::SkillSlot) : ColleagueType::GetExtendCost(ColleagueOf(slot));
}

int SkillSlot::GetUnlockLevel(int slot)
{
    return IsCats(slot) ? Config::GetValue("Unlock_CatSkillSlot", SecondCatSlot)
                        : ColleagueType::GetUnlockSkill(ColleagueOf(slot));
}

void SkillSlot::Unlock(int slot)
{
    // Takes no payment and checks no state; it only sets the flag that makes GetState answer Open.
    if (IsCats(slot))
        Player::SetCatSkillExtend(SecondCatSlot, 1, true);
    else
        ColleagueType::SetExtend(ColleagueOf(slot), 1);
}

} // namespace wl
