/*
 * Works out idle rewards from two stored facts of a star, its guardian and the time its clock
 * started, so nothing has to run while the reward grows. GetYield turns the time since then into
 * an amount, GetReward wraps it, and the Collect functions grant it and restart the clock.
 * Equipping and collecting something also set the reminder anew.
 */
#include "model/stage/StarProduction.h"

#include "model/core/SystemMgr.h"
#include "model/equipment/Guardian.h"
#include "model/online/OrvekMgr.h"
#include "model/stage/Chapter.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/Star.h"

namespace wl::StarProduction {
namespace {

constexpr double SecondsPerMinute = 60;
constexpr double ReminderSeconds = 86400;
constexpr float LeastRate = 0.1f;

int GetGuardianLevel(int chapter)
{
    return Guardian::GetEnchant(Chapter::GetGuardianKey(chapter));
}

float GetRate(int chapter)
{
    // At or above the limit the rate is 1. Below it, level 25 of 50 gives 0.5, and level 2 of 50
    // gives the least rate of 0.1 instead of 0.04.
    return std::max(LeastRate, GetShortfall(chapter) > 0
                                   ? float(GetGuardianLevel(chapter)) / float(Chapter::GetGuardianLimit(chapter))
                                   : 1.0f);
}

void ArmReminder()
{
    // Removed first, so that the day's wait counts from now.
    OrvekMgr::LocalPushRemove(LocalPush::Chapter);
    OrvekMgr::LocalPushAdd(LocalPush::Chapter, "LocalPush_Title_Chapter", "LocalPush_Desc_Chapter", ReminderSeconds);
}

std::vector<Resource> CollectRange(int first, int last)
{
    std::vector<Resource> granted;
    for (int chapter = first; chapter <= last; ++chapter) {
        const Resource reward = GetReward(chapter);
        // A star with less than 1 to give keeps its clock, so the time it has gathered still
        // counts later.
        if (reward.GetDataValue() < 1)
            continue;
        // The reward has to be read before this, since it is computed from the time that is
        // overwritten here.
        Star::SetTime(chapter, SystemMgr::GetTimestamp());
        Append(granted, reward.Receive());
    }
    if (!granted.empty())
        ArmReminder();
    return granted;
}

} // namespace

bool IsProducing(int chapter)
{
    return Star::GetGuardian(chapter) > Star::NoGuardian && Star::GetTime(chapter) > 0;
}

Yield GetYield(int chapter)
{
    if (!IsProducing(chapter))
        return {};
    const double cap = Chapter::GetAutoRewardMax(chapter);
    const double elapsed = std::trunc((SystemMgr::GetTimestamp() - Star::GetTime(chapter)) / SecondsPerMinute);
    // A clock set back makes the elapsed time negative, which counts as no minutes.
    const double minutes = std::max(0.0, std::min(elapsed, cap));
    // With 3 a minute, 45 minutes and a rate of 0.5, 67.5 becomes 67.
    const double amount = std::trunc(Chapter::GetAutoReward(chapter).GetDataValue() * minutes * GetRate(chapter));
    return {amount, amount >= 1 && minutes == cap};
}

Resource GetReward(int chapter)
{
    return {Chapter::GetAutoRewardType(chapter), Chapter::GetAutoRewardKey(chapter), GetYield(chapter)._Amount};
}

std::vector<Resource> Collect(int chapter)
{
    return CollectRange(chapter, chapter);
}

std::vector<Resource> CollectAll()
{
    return CollectRange(ChapterKey::First, Chapter::GetChapter());
}

bool IsEquipable(int chapter)
{
    const int guardian = Chapter::GetGuardianKey(chapter);
    return Star::GetGuardian(chapter) <= Star::NoGuardian && Guardian::GetGet(guardian) &&
           !Star::CheckGuardian(chapter, guardian);
}

float GetShortfall(int chapter)
{
    const int limit = Chapter::GetGuardianLimit(chapter);
    const int missing = limit - GetGuardianLevel(chapter);
    // Level 30 of a limit of 50 is 40 percent short; a level above the limit is 0 short, not
    // negative.
    return missing > 0 ? float(missing * 100) / float(limit) : 0;
}

void EquipGuardian(int chapter)
{
    Star::SetGuardian(chapter, Chapter::GetGuardianKey(chapter));
    Star::SetTime(chapter, SystemMgr::GetTimestamp());
    ArmReminder();
}

void UnEquipGuardian(int chapter)
{
    Star::SetGuardian(chapter, Star::NoGuardian);
    // Either of the two settings alone already makes IsProducing false.
    Star::SetTime(chapter, 0);
}

} // namespace wl::StarProduction
