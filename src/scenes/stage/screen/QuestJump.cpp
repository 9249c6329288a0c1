#include "scenes/stage/screen/QuestJump.h"

#include "model/core/Config.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/equipment/Guardian.h"
#include "model/growth/ColleagueType.h"
#include "model/meta/SpecialAttendance.h"
#include "model/modes/ExploreMode.h"
#include "model/online/CSVMgr.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/book/CollectBookMgr.h"
#include "scenes/growth/colleague/ColleagueInfoMgr.h"
#include "scenes/growth/skills/ColleagueSkillMgr.h"
#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/screen/StageShortcuts.h"
#include "scenes/stage/screen/StageTabBar.h"

namespace wl {

namespace {

void JumpToAttendance()
{
    if (SpecialAttendance::IsFinished())
        TopMgr::Instance().Click_Attendance();
    else
        StageShortcuts::Instance().Click_SpecialAttendance();
}

void JumpToAbility()
{
    ColleagueInfoMgr::Instance().SetSelected(ColleagueInfoMgr::Abilities);
    StageTabBar::Instance().OpenTab(StageTab::Friend);
    ColleagueInfoMgr::Instance().Show(ColleagueType::Fire);
}

void JumpToGuardians()
{
    if (Guardian::GetUnlock())
        StageTabBar::Instance().OpenTab(StageTab::Friend);
    else
        Notice::Toast(Guardian::GetUnlockText());
}

void JumpToCatSkills()
{
    if (Player::GetCatSkillExtend(0) > 0)
        StageTabBar::Instance().OpenAt(StageTab::Grow, GrowPage::CatSkill);
    else
        Notice::Toast(CSVMgr::GetString("Open_Contents06", Config::GetValue("Unlock_CatSkillSlot")));
}

} // namespace

void JumpToQuestTarget(Stat target)
{
    StageTabBar& tabs = StageTabBar::Instance();
    switch (target) {
    case Stat::atk:
    case Stat::hp:
    case Stat::hp_gen:
    case Stat::cri_dmg:
    case Stat::cri_chan:
    case Stat::Enchant: return tabs.OpenTab(StageTab::Grow);
    case Stat::Cat_LevelUp:
    case Stat::LevelPoint_Use: return tabs.OpenAt(StageTab::Grow, GrowPage::Level);
    case Stat::Challenge_Play: return tabs.OpenTab(StageTab::Grow, true);
    case Stat::Enchant_CatSkill: return JumpToCatSkills();

    case Stat::Equip_Enchant: return tabs.OpenTab(StageTab::Bag);
    case Stat::Equip_Modification:
    case Stat::Equip_Upgrade:
    case Stat::FishingRod_Enchant:
    case Stat::Equip_FishingRod: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::FishingRod));
    case Stat::Artifact_Enchant:
    case Stat::Equip_Artifact: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Artifact));
    case Stat::Treasure_LevelUp:
    case Stat::Treasure_Make:
    case Stat::Treasure_Enchant: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Treasure));
    case Stat::Zodiac_Enchant:
    case Stat::Zodiac_Upgrade:
    case Stat::Equip_Zodiac: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Zodiac));

    case Stat::Colleague_LevelUp:
    case Stat::Skill_LevelUp:
    case Stat::Rescue_Fire:
    case Stat::Rescue_Water:
    case Stat::Rescue_Land:
    case Stat::Rescue_Wind: return tabs.OpenTab(StageTab::Friend);
    case Stat::Skill_Equip: return ColleagueSkillMgr::Instance().Show();
    case Stat::Ability_Grant: return JumpToAbility();
    case Stat::Guardian_Enchant: return JumpToGuardians();

    case Stat::Explorer_Play:
    case Stat::Explorer_Stage: return tabs.OpenTab(StageTab::Explore);
    case Stat::StardustLake_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Lake);
    case Stat::MagicPlanet_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Planet);
    case Stat::TreasureHunt_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Hunt);
    case Stat::ElementCollect_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Collect);
    case Stat::Sanctuary_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Sanctuary);
    case Stat::FishingBattle_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Battle);
    case Stat::GoldMine_Play: return tabs.OpenAt(StageTab::Explore, ExplorePage::Mine);

    case Stat::Gacha_Play:
    case Stat::Gacha_FishingRod:
    case Stat::Gacha_Artifact:
    case Stat::Gacha_Zodiac: return tabs.OpenTab(StageTab::Gacha);

    case Stat::Collect_Check: return CollectBookMgr::Instance().Show();
    case Stat::Attendence_Check: return JumpToAttendance();
    case Stat::StageClear: return Notice::ToastKey("notibox_StageClear");
    case Stat::Star_Make: return Notice::ToastKey("notibox_Star_Make");
    case Stat::AD_Play: return Notice::ToastKey("notibox_AD_Play");
    default: return;
    }
}

} // namespace wl
