#pragma once

#include "base/Signal.h"
#include "model/core/Resource.h"
#include "model/core/Stat.h"

#include <string>
#include <vector>

namespace wl {

class CsvRow;

/// The chain of tasks that leads a new player through the game. Every reader answers for the player's current task, or
/// for the last one once the chain is finished. Actions are reported to `Player::CheckGuide`.
class Guide {
public:
    /// The key under which progress is announced, in the registry of text keys.
    static constexpr const char* ChangeKey = "Guide";

    static void Clear();
    static void ADD(const CsvRow& row);

    /// The level of the last task.
    static int GetLimit();
    static bool IsFinished();
    static Stat GetTarget();
    /// Whether progress is the lifetime counter of the target, and not a count of reports.
    static bool GetAccumulate();
    static int GetMax();
    static std::string GetInfo();
    static Resource GetReward();
    static bool GetRewardable();

    /// Pays the task, if it is done, and moves on. Returns what was granted.
    static std::vector<Resource> Claim();

    /// Sets the claimable mark of an achievement or a mission, and tells the quest line when it is a new one.
    static void UpdateClaimable(bool& listed, bool claimable);

    /// An achievement or a mission has become claimable in the stage scene, whose quest line may now show it.
    static inline Signal<> _OnQuestClaimable;

    /// The first two tasks, to which a pointer brings a new player: clear a stage, then buy attack levels.
    static constexpr int ClearStageTask = 0;
    static constexpr int RaiseAttackTask = 1;
    static constexpr int AttackUpgrades = 5;

    /// Whether the growth list points at its attack row: during the attack task, until enough levels are bought.
    static bool PointsToAttack();
    /// Tells the quest widget to bring its pointer back if the player should now look there: after the skill tutorial
    /// (`levels` 0) once the first task is under way, or after a stat upgrade of `levels` once the attack task is done.
    static void CheckPointer(int levels);
    /// The quest widget's pointer is due.
    static inline Signal<> _OnPointerDue;
};

} // namespace wl
