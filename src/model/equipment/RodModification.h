/// The rules of paying to reroll a rod's extra lines.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class RodModification {
public:
    /// Every locked line adds the base price once more.
    static Resource GetCost(int key);
    static bool HasOpenSlot(int key);
    /// Whether a reroll can be bought; a refusal is told to the player.
    static bool Check(int key);
    static bool IsStrong(int key, int line);
    /// Whether a reroll would lose a strong line.
    static bool RisksStrongLine(int key);
    /// Pays, without checking again, rerolls and then calls `onRerolled`.
    static void Reroll(int key, Action onRerolled);
};

} // namespace wl
