/// Pulling from a gacha: who may, what it costs, what comes out and whom that is reported to.
#pragma once

#include "model/core/RareType.h"
#include "model/core/Resource.h"

namespace wl {

class GachaDraw {
public:
    using OnDrawn = std::function<void(const std::vector<Resource>& results)>;

    static bool IsUnlocked(int key);
    /// What opens the gacha; empty for one that is always open.
    static std::string GetLockText(int key);
    /// The rewarded-ad slot of its video pull.
    static int GetADKey(int key);

    /// Whether a `GachaOption` can be had now; a refusal is told to the player.
    static bool Check(int key, int option);
    /// Checks, pays and pulls. A video pays only when it has been watched, so `onDrawn` may run much later, or never.
    static bool Buy(int key, int option, OnDrawn onDrawn);
    /// Draws and grants pulls that are paid for, all at the odds of `level`, and returns what came.
    static std::vector<Resource> Gacha_Start(int key, int level, int count);

    /// How grandly a result is turned over: SR, SSR or UR, and C for anything plainer.
    static RareType GetReveal(const Resource& result);
};

} // namespace wl
