#include "model/growth/ColleagueSkill.h"

#include "model/core/Player.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "model/growth/Require.h"
#include "model/growth/UpgradeSkill.h"
#include "model/stage/Skill.h"

namespace wl {

namespace {

int GetExtraSlot(int colleague)
{
    return colleague + ColleagueType::Count;
}

int GetSkillIn(int slot)
{
    return Player::GetSkill(Player::GetSkillPreset(), slot);
}

} // namespace

bool ColleagueSkill::IsLearned(int skill)
{
    return ColleagueType::GetTranscendence(Skill::GetColleagueType(skill)) >= Skill::GetUnLock(skill);
}

bool ColleagueSkill::IsUsable(int skill)
{
    return IsLearned(skill) && ColleagueType::IsRecruited(Skill::GetColleagueType(skill));
}

bool ColleagueSkill::IsEquipped(int skill)
{
    const int colleague = Skill::GetColleagueType(skill);
    return GetSkillIn(colleague) == skill || GetSkillIn(GetExtraSlot(colleague)) == skill;
}

std::optional<int> ColleagueSkill::FindSlot(int skill)
{
    if (!Require(IsUsable(skill), "UI_colleague_msg_04") || !Require(!IsEquipped(skill), "UI_colleague_msg_15"))
        return std::nullopt;

    const int colleague = Skill::GetColleagueType(skill);
    if (GetSkillIn(colleague) <= 0)
        return colleague;
    if (GetSkillIn(GetExtraSlot(colleague)) <= 0 && ColleagueType::GetExtend(colleague) != 0)
        return GetExtraSlot(colleague);
    Notice::ToastKey("UI_colleague_msg_14");
    return std::nullopt;
}

bool ColleagueSkill::IsMaxLevel(int skill)
{
    return Skill::GetLV(skill) >= Skill::GetUpgradeMax(skill);
}

Resource ColleagueSkill::GetCost(int skill)
{
    return {DataType::Item, ColleagueType::GetItem(Skill::GetColleagueType(skill)),
            static_cast<double>(UpgradeSkill::GetCost(Skill::GetLV(skill)))};
}

bool ColleagueSkill::LevelUp(int skill)
{
    if (!IsLearned(skill) || !ColleagueGrowth::CheckRecruited(Skill::GetColleagueType(skill)) ||
        !Require(!IsMaxLevel(skill), "UI_colleague_msg_06") ||
        !Require(GetCost(skill).Check(false), "UI_colleague_msg_05"))
        return false;
    GetCost(skill).Use();
    Skill::AddLV(skill, 1);
    return true;
}

} // namespace wl
