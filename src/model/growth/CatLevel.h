// The cat's level, which the player buys with the experience that fishing brings. Each level grants level points.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class CatLevel {
public:
    static int GetLevel();
    /// The experience that the next level takes.
    static Resource GetCost();
    /// A refusal says why.
    static bool LevelUp();
};

} // namespace wl
