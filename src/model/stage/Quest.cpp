/*
 * Puts the guide, missions and achievements behind one interface, each call being passed on by
 * kind. A Quest holds only its kind and key, so progress, target and reward are read live from
 * Guide, Mission or Achieve. Choose makes the selection: the guide until it is finished, then
 * anything ready to claim, then a random candidate, and the guide again if there are no
 * candidates.
 */
#include "model/stage/Quest.h"

#include "engine/Random.h"
#include "model/core/Achieve.h"
#include "model/core/Guide.h"
#include "model/core/Mission.h"
#include "model/core/Player.h"

#include <algorithm>

namespace wl {

namespace {

// The items must not be empty. The result refers into them, so it must be copied before they go.
template <class Items>
const auto& PickFrom(const Items& items)
{
    return items[Random::Range(0, static_cast<int>(std::size(items)))];
}

} // namespace

Quest::Quest() : Quest(Kind::Guide, Guide::ChangeKey) {}

Quest Quest::Choose()
{
    if (!Guide::IsFinished())
        return {};
    // Complete quests are looked for in a fixed order, so a finished daily mission comes before a
    // finished achievement.
    for (const Kind kind : {Kind::Daily, Kind::Repeat, Kind::Achieve})
        for (const Quest& quest : GetCandidates(kind))
            if (quest.IsComplete())
                return quest;

    constexpr Kind Draws[] = {Kind::Repeat, Kind::Daily, Kind::Achieve};
    // The drawn kind goes first and the fixed order follows as a fallback: if Achieve is drawn but
    // has no candidates, Repeat is tried, then Daily. Meeting the drawn kind twice does no harm,
    // as an empty kind is just passed over again.
    for (const Kind kind : {PickFrom(Draws), Kind::Repeat, Kind::Daily, Kind::Achieve})
        if (const std::vector<Quest> candidates = GetCandidates(kind); !candidates.empty())
            return PickFrom(candidates);
    return {};
}

std::vector<Quest> Quest::GetCandidates(Kind kind)
{
    const ResetType reset = kind == Kind::Daily ? ResetType::Day : ResetType::Repeat;
    std::vector<Quest> quests;
    for (std::string& key : kind == Kind::Achieve ? Achieve::GetKey(false) : Mission::GetKey(reset, false))
        quests.push_back(Quest(kind, std::move(key)));
    return quests;
}

// Meant for the kinds that GetCandidates makes; a guide quest's key is not a mission's.
bool Quest::IsComplete() const
{
    return _Kind == Kind::Achieve ? Achieve::GetValue(_Key) >= Achieve::GetMax(_Key)
                                  : Mission::GetValue(_Key) >= Mission::GetMax(_Key);
}

const char* Quest::GetTitleKey() const
{
    switch (_Kind) {
    case Kind::Guide: return "Guide";
    case Kind::Daily: return "Achieve_Daily";
    case Kind::Repeat: return "Repeat";
    default: return "Achieve";
    }
}

Quest::Progress Quest::GetProgress() const
{
    if (_Kind == Kind::Guide) {
        const double goal = Guide::GetMax();
        // Progress beyond the goal is cut, so the guide shows at most a full count.
        return {Guide::GetInfo(), std::min(static_cast<double>(Player::GetGuideValue()), goal), goal,
                Guide::GetReward()};
    }
    if (_Kind == Kind::Achieve)
        return {Achieve::GetInfo(_Key), static_cast<double>(Achieve::GetValue(_Key)),
                static_cast<double>(Achieve::GetMax(_Key)), Achieve::GetReward(_Key)};

    Progress progress{Mission::GetInfo(_Key), Mission::GetValue(_Key), static_cast<double>(Mission::GetMax(_Key)),
                      Mission::GetReward(_Key)};
    // A repeat mission may run past its goal, so its value stays uncut and its reward is
    // multiplied instead. A daily one is cut: 7 of 5 shows as 5 of 5.
    if (_Kind == Kind::Repeat)
        progress._Reward.SetMultiple(Mission::GetMultiple(_Key));
    else
        progress._Value = std::min(progress._Value, progress._Goal);
    return progress;
}

Stat Quest::GetTarget() const
{
    switch (_Kind) {
    case Kind::Guide: return Guide::GetTarget();
    case Kind::Achieve: return Achieve::GetTarget(_Key);
    default: return Mission::GetTarget(_Key);
    }
}

bool Quest::GetRewardable() const
{
    switch (_Kind) {
    case Kind::Guide: return Guide::GetRewardable();
    case Kind::Achieve: return Achieve::GetRewardable(_Key);
    // A daily mission's second reward costs an advert, which only the mission screen offers.
    default: return Mission::GetRewardable(_Key) && Mission::GetLV(_Key) <= 0;
    }
}

std::vector<Resource> Quest::Claim() const
{
    switch (_Kind) {
    case Kind::Guide: return Guide::Claim();
    case Kind::Achieve: return Achieve::Claim(_Key);
    // The braces make a list of one key, so only this mission is claimed.
    default: return Mission::ClaimAll({_Key});
    }
}

} // namespace wl
