/*
 * Applies a won boss fight to the player's progress: a rescue to the colleague, a challenge to the
 * tier.
 */
#include "model/modes/Trials.h"

#include "model/core/Config.h"
#include "model/core/Player.h"
#include "model/growth/ColleagueType.h"
#include "model/online/WebSocketMgr.h"

namespace wl::Trials {

int GetRescueKind(int colleague)
{
    return ColleagueType::IsRecruited(colleague) ? ColleagueType::TranscendRescue : ColleagueType::RecruitRescue;
}

int WinRescue(int colleague)
{
    // Taken before the growth below, which can change the answer; the dialogue must fit the rescue
    // just won.
    const int kind = GetRescueKind(colleague);
    if (kind == ColleagueType::TranscendRescue)
        ColleagueType::AddTranscendence(colleague);
    else
        ColleagueType::AddLV(colleague, 1);
    return ColleagueType::GetEndDialogue(colleague, kind);
}

void WinChallenge(int tier)
{
    Player::SetTier(tier, true);
    // With a threshold of 5, tier 5 goes unannounced and tier 6 is posted.
    if (tier > Config::GetValue("Chatboard_Promote"))
        WebSocketMgr::Board("Tier", Player::GetName(), {tier, 0});
}

} // namespace wl::Trials
