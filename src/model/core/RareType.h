#pragma once

#include "base/Enum.h"

namespace wl {

/// The rarity scale of equipment, lowest first. Screens show the member's name.
WL_ENUM(RareType, C, UC, R, SR, SSR, UR, LR);

} // namespace wl
