/*
 * Follows the guide quest: an action that matches the current task adds to its progress, and
 * finishing a level clears that progress. Tasks with an accumulated target take their progress
 * from `Accumulate` instead of the record.
 */
#include "model/core/Player.h"

#include "model/core/Accumulate.h"
#include "model/core/Guide.h"
#include "model/core/PlayerRows.h"
#include "model/growth/Tier.h"
#include "model/online/AttributionMgr.h"

#include <set>

namespace wl {

std::int64_t Player::GetGuideValue()
{
    if (Guide::GetAccumulate())
        return Accumulate::GetData(Guide::GetTarget());
    // At the top tier there is no challenge left to play.
    if (Guide::GetTarget() == Stat::Challenge_Play && GetTier() + 1 == Tier::GetCnt())
        return 1;
    // Reached only by tasks that count for themselves.
    return _Record._GuideValue;
}

void Player::SetGuide(int lv, std::int64_t value)
{
    // Memory only; callers that need it sent call `UpdateGuide` afterwards.
    _Record._GuideLV = lv;
    _Record._GuideValue = value;
}

void Player::CheckGuide(Stat target, std::int64_t value)
{
    // `IsFinished` is asked first, so no target is requested once the guide is over.
    if (!Guide::IsFinished() && target == Guide::GetTarget())
        AddGuideValue(value);
}

void Player::AddGuideValue(std::int64_t value)
{
    if (!Guide::GetAccumulate()) {
        _Record._GuideValue += value;
        PlayerRows::UpdateGuide();
    }
    // Listeners are told even when the record did not change, since accumulated progress is kept
    // elsewhere.
    Listener(Guide::ChangeKey);
}

void Player::AddGuideLV(int lv)
{
    static const std::set<int> milestones = {0, 1, 4, 5, 7, 9, 10, 14, 15, 16};
    // Reports the level being left, so it must run before `SetGuide`: a step of 1 from 4 reports
    // 4, then stores level 5 with value 0.
    if (milestones.contains(GetGuideLV()))
        AttributionMgr::Event(AttributionToken::Guide(GetGuideLV()));
    SetGuide(GetGuideLV() + lv, 0);
    PlayerRows::UpdateGuide();
}

} // namespace wl
