/*
 * Runs nested coroutines as a stack: a `co_await` on a wait records it in the task, and one on a
 * routine pushes that routine. `IsDue` counts the wait down, and `Resume` then runs the top of the
 * stack until a new wait is recorded or the stack is empty.
 */
#include "engine/time/Task.h"

#include "base/Log.h"
#include "engine/time/Time.h"

#include <optional>

namespace wl {
namespace {

/// Sixty steps of a single-precision sixtieth fall just short of a second.
constexpr double Tolerance = 1e-5;

/// A condition that throws ends its routine, as the routine itself would, rather than throw in every frame.
bool IsMet(Task& task)
{
    std::optional<bool> met;
    Guarded([&] { met = task._Wait._Condition(); });
    if (!met)
        task.Stop();
    return met.value_or(false);
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    _Task->_Wait = std::move(wait);
    _Task->_WaitFrame = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner)
{
    _Task->_Stack.push_back(std::move(inner));
    return {};
}

// Each call takes the frame's time off a timed wait, so a second call in one frame would count it
// twice.
bool Task::IsDue(bool fixedStep)
{
    if (_Stopped || _WaitFrame == Time::Frame() || fixedStep != (_Wait._Kind == Wait::Kind::Fixed))
        return false;
    switch (_Wait._Kind) {
    case Wait::Kind::Scaled: _Wait._Seconds -= Time::Delta(); break;
    case Wait::Kind::Unscaled: _Wait._Seconds -= Time::UnscaledDelta(); break;
    case Wait::Kind::Condition: return IsMet(*this);
    case Wait::Kind::Fixed: return true;
    }
    return _Wait._Seconds <= Tolerance;
}

void Task::Resume()
{
    while (!_Stopped) {
        const size_t depth = _Stack.size();
        // A copy, since an inner `co_await` may reallocate the stack during `resume`.
        const Routine::Handle handle = _Stack.back()._Handle;
        handle.promise()._Task = this;
        handle.resume();
        // Suspended at the same depth means a wait; a deeper stack means that an inner routine was
        // pushed, which the loop starts at once.
        if (!handle.done()) {
            if (_Stack.size() == depth)
                return;
        } else if (const std::exception_ptr failure = handle.promise()._Failure) {
            // The outer routines are not resumed, so they cannot catch what an inner one throws.
            Stop();
            Guarded([&] { std::rethrow_exception(failure); });
        } else {
            _Stack.pop_back();
            if (_Stack.empty())
                Stop();
        }
    }
}

bool RoutineHandle::IsRunning() const
{
    const std::shared_ptr<Task> task = _Task.lock();
    return task && !task->_Stopped;
}

void RoutineHandle::Stop()
{
    if (const std::shared_ptr<Task> task = _Task.lock())
        task->Stop();
}

} // namespace wl
