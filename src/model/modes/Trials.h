/// What the two boss fights outside the explore hub win: a rescue and a tier challenge.
#pragma once

namespace wl::Trials {

/// Which of a colleague's two rescues comes next: `ColleagueType::RecruitRescue` or `TranscendRescue`.
int GetRescueKind(int colleague);
/// Recruits the colleague, or transcends one that has joined already. Returns the key of the closing dialogue.
int WinRescue(int colleague);
/// Makes it the player's tier, and tells the chat board of a high one.
void WinChallenge(int tier);

} // namespace wl::Trials
