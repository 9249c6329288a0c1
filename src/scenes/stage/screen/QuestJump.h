/// Where a quest's button leads while its goal is not reached.
#pragma once

#include "model/core/Stat.h"

namespace wl {

/// Opens the screen on which the player advances that stat, or says how it is done. Some stats lead nowhere.
void JumpToQuestTarget(Stat target);

} // namespace wl
