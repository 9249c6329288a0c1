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
    /// Ends it: the engine lets go of it after its next run of the routines.
    void Stop()
    {
        _Stopped = true;
        ++_Stops;
    }

    Component* _Owner = nullptr; ///< Alive for as long as the task is not stopped.
    std::string _Name;
    bool _DelayedCall = false; ///< Unlike a routine, it goes on while its owner is hidden.
    bool _Stopped = false;
    std::vector<Routine> _Stack;
    Wait _Wait;
    int64_t _WaitFrame = 0;
    /// Counts the stops of all tasks. While it stands still, the engine's list holds no stopped task to take off.
    static inline uint64_t _Stops = 0;
};

} // namespace wl
