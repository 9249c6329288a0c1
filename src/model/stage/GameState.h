// What is, or is about to be, shown.
#pragma once

#include "base/Enum.h"

namespace wl {

/// Each member is the name of its scene, except WorldMap and Zodiac, which are views inside the Stage scene.
WL_ENUM(GameState, Stage, Boss, Rescue, WorldMap, Zodiac, Lake, Planet, Hunt, Collect, Sanctuary, Battle, Challenge,
        Mine);

} // namespace wl
