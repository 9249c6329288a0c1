/*
 * Turns a quest's stat into a place and opens it. `CounterFacts` maps the stat to a `QuestPlace`,
 * and one switch sends that place to a tab, to a page within a tab, to a window of its own or to a
 * toast. Places that depend on the player's progress go through the small helpers above the
 * switch, which choose between two screens or explain a lock instead of opening a page.
 */
#include "scenes/stage/screen/QuestJump.h"

#include "model/core/Config.h"
#include "model/core/CounterFacts.h"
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
    // Once the special attendance is finished its shortcut is hidden, so the quest leads to the
    // usual attendance instead.
    if (SpecialAttendance::IsFinished())
        TopMgr::Instance().Click_Attendance();
    else
        StageShortcuts::Instance().Click_SpecialAttendance();
}

void JumpToAbility()
{
    // The page is selected before the window is shown. The Friend tab is opened in between, so it
    // lies behind the window when that is closed.
    ColleagueInfoMgr::Instance().SetSelected(ColleagueInfoMgr::Abilities);
    StageTabBar::Instance().OpenTab(StageTab::Friend);
    ColleagueInfoMgr::Instance().Show(ColleagueType::Fire);
}

void JumpToGuardians()
{
    // Guardians have no page of their own here: unlocked, the quest opens the Friend tab as a
    // whole; locked, the toast gives the condition.
    if (Guardian::GetUnlock())
        StageTabBar::Instance().OpenTab(StageTab::Friend);
    else
        Notice::Toast(Guardian::GetUnlockText());
}

void JumpToCatSkills()
{
    // An extension of 0 for the first index counts as locked. The toast then fills its text with
    // the configured unlock value, so the message follows the configuration.
    if (Player::GetCatSkillExtend(0) > 0)
        StageTabBar::Instance().OpenAt(StageTab::Grow, GrowPage::CatSkill);
    else
        Notice::Toast(CSVMgr::GetString("Open_Contents06", Config::GetValue("Unlock_CatSkillSlot")));
}

} // namespace

void JumpToQuestTarget(Stat target)
{
    StageTabBar& tabs = StageTabBar::Instance();
    // There is no `default`, so a compiler that checks enum switches can point out a `QuestPlace`
    // added without a case. Such a value would fall out of the switch and do nothing, just as
    // `None` does.
    switch (CounterFacts::GetQuestPlace(target)) {
    case QuestPlace::None: return;
    case QuestPlace::Grow: return tabs.OpenTab(StageTab::Grow);
    case QuestPlace::GrowLevel: return tabs.OpenAt(StageTab::Grow, GrowPage::Level);
    case QuestPlace::Tiers: return tabs.OpenTab(StageTab::Grow, true);
    case QuestPlace::CatSkills: return JumpToCatSkills();
    case QuestPlace::Bag: return tabs.OpenTab(StageTab::Bag);
    // `BagTab` values are converted because `OpenAt` takes the page as a number; the same call
    // serves the pages of the other tabs. A stat placed at `BagFishingRod` thus opens the bag on
    // its rods, while plain `Bag` names no page.
    case QuestPlace::BagFishingRod: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::FishingRod));
    case QuestPlace::BagArtifact: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Artifact));
    case QuestPlace::BagTreasure: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Treasure));
    case QuestPlace::BagZodiac: return tabs.OpenAt(StageTab::Bag, ToInt(BagTab::Zodiac));
    case QuestPlace::Friends: return tabs.OpenTab(StageTab::Friend);
    // This window, like the collection book below, is shown directly and leaves the tab bar as it
    // is.
    case QuestPlace::SkillSlots: return ColleagueSkillMgr::Instance().Show();
    case QuestPlace::Abilities: return JumpToAbility();
    case QuestPlace::Guardians: return JumpToGuardians();
    case QuestPlace::Explore: return tabs.OpenTab(StageTab::Explore);
    case QuestPlace::Lake: return tabs.OpenAt(StageTab::Explore, ExplorePage::Lake);
    case QuestPlace::Planet: return tabs.OpenAt(StageTab::Explore, ExplorePage::Planet);
    case QuestPlace::Hunt: return tabs.OpenAt(StageTab::Explore, ExplorePage::Hunt);
    case QuestPlace::Collect: return tabs.OpenAt(StageTab::Explore, ExplorePage::Collect);
    case QuestPlace::Sanctuary: return tabs.OpenAt(StageTab::Explore, ExplorePage::Sanctuary);
    case QuestPlace::Battle: return tabs.OpenAt(StageTab::Explore, ExplorePage::Battle);
    case QuestPlace::Mine: return tabs.OpenAt(StageTab::Explore, ExplorePage::Mine);
    case QuestPlace::Gacha: return tabs.OpenTab(StageTab::Gacha);
    case QuestPlace::CollectBook: return CollectBookMgr::Instance().Show();
    case QuestPlace::Attendance: return JumpToAttendance();
    // The last three places open nothing: the goal is met by playing on, so the player is just
    // told how.
    case QuestPlace::StageClearNote: return Notice::ToastKey("notibox_StageClear");
    case QuestPlace::StarMakeNote: return Notice::ToastKey("notibox_Star_Make");
    case QuestPlace::AdNote: return Notice::ToastKey("notibox_AD_Play");
    }
}

} // namespace wl
