// The player's dealings with the colleagues' skills: which can be used, where they go on the skill bar, and their
// levels. A preset's slot n, and its extra slot four further on, take the skills of colleague n.
#pragma once

#include "model/core/Resource.h"

#include <optional>

namespace wl {

class ColleagueSkill {
public:
    /// Whether its colleague has transcended far enough for it.
    static bool IsLearned(int skill);
    /// It is learned, and its colleague recruited.
    static bool IsUsable(int skill);
    /// In the active preset.
    static bool IsEquipped(int skill);
    /// The slot of the active preset into which it would go. Where there is none, a toast says why.
    static std::optional<int> FindSlot(int skill);

    static bool IsMaxLevel(int skill);
    /// The stones for its next level; only below the highest.
    static Resource GetCost(int skill);
    /// A refusal says why, except for a skill that is not learned yet.
    static bool LevelUp(int skill);
};

} // namespace wl
