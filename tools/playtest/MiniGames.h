/// Plays the mini-games with the pointer, as a quick and steady hand would.
#pragma once

#include "base/Enum.h"
#include "playtest/Session.h"

namespace wl::playtest {

WL_ENUM(MissionPlay, win, lose)

/// Whether a mini-game is waiting for the player now. False in a scene that has none.
bool IsMissionRunning();

/// Plays the running mission until it is over, or the fight is. It loses by a wrong move rather than by waiting.
void PlayMission(Session& session, MissionPlay play);

} // namespace wl::playtest
