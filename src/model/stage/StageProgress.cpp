/*
 * Compares the player's current chapter and stage with the furthest ones reached. Below the top
 * chapter everything counts as cleared, and within it Player::GetStage marks the border between
 * cleared and locked stages. The catch share and the boss test build on IsNewest, so a replay
 * shows a full share but never a ready boss. CheckContentsOpen is separate: it compares the tier
 * and the count of stage clears with saved marks to announce new features.
 */
#include "model/stage/StageProgress.h"

#include "model/core/Accumulate.h"
#include "model/core/Config.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/online/CSVMgr.h"
#include "model/stage/Boss.h"
#include "model/stage/Chapter.h"
#include "model/stage/Stage.h"

namespace wl {

namespace {

constexpr int GuardianTier = 4;
constexpr const char* FeatureOpens = "Open_Contents01";
constexpr const char* RescueOpens = "Open_Contents02";

struct Opening {
    int _StageClears;
    const char* _Message;
    const char* _Name;
    const char* _SecondName = nullptr;
};

// The numbers of clears must differ from each other: the saved mark holds one number, so a second
// entry with the same count would be taken as already announced.
constexpr Opening Openings[] = {
    {10, FeatureOpens, "GoldMine"},
    {15, FeatureOpens, "StardustLake"},
    {20, FeatureOpens, "FishingBattle"},
    {30, FeatureOpens, "MagicPlanet"},
    {35, FeatureOpens, "Zodiac"},
    {50, RescueOpens, "colleague_main_11"},
    {55, FeatureOpens, "TreasureHunt", "Treasure"},
    {65, FeatureOpens, "ElementCollect", "Sanctuary"},
    {110, RescueOpens, "colleague_main_31"},
    {190, RescueOpens, "colleague_main_21"},
};

bool IsTopChapter()
{
    return Player::GetChapterNow() >= Chapter::GetChapter();
}

std::string Describe(const Opening& opening)
{
    std::string names = CSVMgr::GetString(opening._Name);
    // Both names are joined first, because the message takes a single argument.
    if (opening._SecondName)
        names = Format("{0}, {1}", names, CSVMgr::GetString(opening._SecondName));
    return CSVMgr::GetString(opening._Message, names);
}

} // namespace

bool StageProgress::IsNewest()
{
    return IsTopChapter() && Player::GetStageNow() >= Player::GetStage();
}

float StageProgress::GetCatchShare()
{
    // Both counts are converted before dividing, since whole numbers would give 0 until the goal
    // is met: 15 catches of 20 give 0.75.
    return IsNewest() ? static_cast<float>(Player::GetLeast()) / static_cast<float>(Stage::GetFishingLeast()) : 1;
}

bool StageProgress::IsBossReady()
{
    return IsNewest() && GetCatchShare() >= 1;
}

bool StageProgress::HasMiniGameBoss()
{
    return Boss::GetBossType(Stage::GetBossKey(Player::GetChapterNow(), Player::GetStageNow())) != BossType::Normal;
}

bool StageProgress::IsChapterClear()
{
    const int top = Chapter::GetChapter();
    // Stages count from 0, so GetStage equals the count only when the last one is done: with 10
    // stages, clearing stage 9 moves it to 10. The final chapter never qualifies, as no other
    // follows it.
    return Player::GetChapterNow() == top && Player::GetStage() == Stage::GetCnt() && top < Chapter::GetCnt();
}

bool StageProgress::IsCleared(int stage)
{
    // If the furthest stage of the top chapter is 3, stages 0 to 2 are cleared, 3 is in progress
    // and 4 onwards are locked.
    return !IsTopChapter() || stage < Player::GetStage();
}

bool StageProgress::IsLocked(int stage)
{
    return IsTopChapter() && stage > Player::GetStage();
}

bool StageProgress::IsExploreLocked()
{
    return !Config::IsStageUnlocked(ExploreUnlock);
}

void StageProgress::CheckContentsOpen()
{
    // The saved flag keeps the toast from returning at each call while the tier stays the same.
    if (Player::GetTier() == GuardianTier && !PrefsMgr::GetGuardian()) {
        Notice::GuideToast(CSVMgr::GetString(FeatureOpens, CSVMgr::GetString("Guardian")));
        PrefsMgr::SetGuardian(true);
    }
    const int clears = Accumulate::GetData(Stat::StageClear);
    for (const Opening& opening : Openings) {
        // An entry matches only while the count equals its number, so this has to run after each
        // clear, before the next one is counted. The saved mark stops repeated calls at the same
        // count from announcing it again.
        if (opening._StageClears == clears && PrefsMgr::GetContentsGuide() != clears) {
            Notice::GuideToast(Describe(opening));
            PrefsMgr::SetContentsGuide(clears);
        }
    }
}

} // namespace wl
