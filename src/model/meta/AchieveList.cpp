/*
 * Sends calls for the achievement tab to Achieve and those for the two mission tabs to Mission,
 * and turns their answers into one AchieveProgress. Nothing is stored here: an entry's state is
 * worked out on each call from its level, value and goal. GetKeys sorts by that same progress, so
 * the order agrees with what the rows show.
 */
#include "model/meta/AchieveList.h"

#include "model/core/Achieve.h"
#include "model/core/Mission.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

using State = AchieveProgress::State;

ResetType GetReset(AchieveTab tab)
{
    return tab == AchieveTab::Daily ? ResetType::Day : ResetType::Repeat;
}

State GetState(bool reached)
{
    return reached ? State::Claimable : State::InProgress;
}

AchieveProgress GetAchieveProgress(const std::string& key)
{
    const double value = Achieve::GetValue(key);
    const int max = Achieve::GetMax(key);
    // The level counts against a limit of goals. At the limit the entry is Complete, however far
    // the value has run past the last goal.
    const bool hasSteps = Achieve::GetLV(key) < Achieve::GetLimit(key);
    return {value, max, Achieve::GetReward(key), hasSteps ? GetState(value >= max) : State::Complete};
}

AchieveProgress GetMissionProgress(AchieveTab tab, const std::string& key)
{
    const double value = Mission::GetValue(key);
    const int max = Mission::GetMax(key);
    const int claims = Mission::GetLV(key);
    // No claim yet leaves the state to the value. One or more gives Complete, which a daily
    // mission with exactly one claim trades for ClaimableByVideo below.
    AchieveProgress progress{value, max, Mission::GetReward(key),
                             claims <= 0 ? GetState(value >= max) : State::Complete};
    if (tab == AchieveTab::Repeat) {
        // The reward is scaled by the same number that is reported as _Times, and the value stays
        // uncapped so that progress beyond one goal can be seen.
        progress._Times = Mission::GetMultiple(key);
        progress._Reward.SetMultiple(progress._Times);
        return progress;
    }
    // With a goal of 10, a value of 9.7 is shown as 9 and 12.4 as 10. The goal is whole, so
    // dropping the fraction never contradicts the state chosen above.
    progress._Value = std::min<double>(std::trunc(value), max);
    if (claims == 1)
        progress._State = State::ClaimableByVideo;
    return progress;
}

} // namespace

std::vector<std::string> AchieveList::GetKeys(AchieveTab tab)
{
    std::vector<std::string> keys =
        tab == AchieveTab::Achieve ? Achieve::GetKey(true) : Mission::GetKey(GetReset(tab), true);
    std::ranges::stable_sort(keys, {}, [tab](const std::string& key) {
        const AchieveProgress progress = GetProgress(tab, key);
        const bool claimed = progress._State == State::ClaimableByVideo || progress._State == State::Complete;
        // False sorts before true. An open entry at 12 of 10 gives (false, false) and leads, one
        // at 4 of 10 gives (false, true), and claimed ones follow. The stable sort keeps the
        // source order among equals.
        return std::pair(claimed, progress._Value < progress._Max);
    });
    return keys;
}

std::string AchieveList::GetInfo(AchieveTab tab, const std::string& key)
{
    return tab == AchieveTab::Achieve ? Achieve::GetInfo(key) : Mission::GetInfo(key);
}

AchieveProgress AchieveList::GetProgress(AchieveTab tab, const std::string& key)
{
    return tab == AchieveTab::Achieve ? GetAchieveProgress(key) : GetMissionProgress(tab, key);
}

bool AchieveList::GetRewardable(AchieveTab tab, const std::string& key)
{
    return tab == AchieveTab::Achieve ? Achieve::GetRewardable(key) : Mission::GetRewardable(key);
}

bool AchieveList::GetRewardable(AchieveTab tab)
{
    return tab == AchieveTab::Achieve ? Achieve::GetRewardable() : Mission::GetRewardable(GetReset(tab));
}

bool AchieveList::CanClaimAll(AchieveTab tab)
{
    if (tab == AchieveTab::Achieve)
        return Achieve::GetRewardable();
    return std::ranges::any_of(Mission::GetKey(GetReset(tab), true), [](const std::string& key) {
        return Mission::GetRewardable(key) && Mission::GetLV(key) <= 0;
    });
}

std::vector<Resource> AchieveList::Claim(AchieveTab tab, const std::string& key)
{
    return tab == AchieveTab::Achieve ? Achieve::Claim(key) : Mission::Claim(key);
}

std::vector<Resource> AchieveList::ClaimAll(AchieveTab tab, const std::vector<std::string>& keys)
{
    return tab == AchieveTab::Achieve ? Achieve::ClaimAll(keys) : Mission::ClaimAll(keys);
}

} // namespace wl
