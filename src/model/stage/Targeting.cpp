/*
 * Orders the indices of the candidates by the skill's target group, or shuffles them, and then
 * cuts the list to the skill's target count. The candidates themselves are not moved, so the
 * result can index the caller's vector.
 */
#include "model/stage/Targeting.h"

#include "engine/Random.h"
#include "model/stage/Skill.h"

#include <algorithm>
#include <numeric>

namespace wl::Targeting {

namespace {

/// For a skill that names a number of targets.
constexpr int MaxTargets = 6;

bool ComesFirst(const Candidate& a, const Candidate& b, TargetGroup group)
{
    switch (group) {
    case TargetGroup::LowestHP: return a._HP < b._HP;
    case TargetGroup::HighestMaxHP: return a._MaxHP > b._MaxHP;
    case TargetGroup::LowestMaxHP: return a._MaxHP < b._MaxHP;
    // Keys compare as text, so "10" comes before "9".
    default: return a._Key < b._Key;
    }
}

} // namespace

std::vector<int> Choose(int skill, const std::vector<Candidate>& candidates)
{
    std::vector<int> chosen(candidates.size());
    std::iota(chosen.begin(), chosen.end(), 0);

    if (const TargetGroup group = Skill::GetTargetGroup(skill); group == TargetGroup::Random)
        Random::Shuffle(chosen);
    else
        std::ranges::stable_sort(chosen, [&](int a, int b) { return ComesFirst(candidates[a], candidates[b], group); });

    // A count of 0 or less keeps all candidates. A count of 8 with 7 candidates keeps 6.
    if (const int count = Skill::GetTargetCount(skill); count > 0)
        chosen.resize(std::min<size_t>(chosen.size(), std::min(count, MaxTargets)));
    return chosen;
}

} // namespace wl::Targeting
