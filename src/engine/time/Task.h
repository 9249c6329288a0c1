/// The engine's record of one started routine: the routines that it has entered, and what the innermost waits for.
#pragma once

#include "engine/time/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

class Component;

struct Task {
    /// Counts this frame against the wait, and tells whether it is over.
    bool IsDue(bool fixedStep);
    /// Runs up to the next wait. What the routine throws is logged and ends it.
    void Resume();

    Component* _Owner = nullptr; ///< Alive for as long as the task is not stopped.
    std::string _Name;
    bool _DelayedCall = false; ///< Unlike a routine, it goes on while its owner is hidden.
    bool _Stopped = false;
    std::vector<Routine> _Stack;
    Wait _Wait;
    int64_t _WaitFrame = 0;
};

} // namespace wl
