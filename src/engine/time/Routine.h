/// Anything that takes time, written from top to bottom. A component starts a routine, which runs at once up to its
/// first wait and ends with the component. A routine may also `co_await` another routine.
///
/// Take a routine's parameters by value, and write it as a member function: references and a lambda's captures may be
/// gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace wl {

struct Task;

/// What a routine waits for. No wait ends in the frame in which it began.
struct Wait {
    enum class Kind { Scaled, Unscaled, Fixed, Condition };

    Kind _Kind = Kind::Scaled;
    double _Seconds = 0;
    std::function<bool()> _Condition;
};

/// Scaled seconds. Infinity waits for ever.
inline Wait Seconds(double seconds)
{
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::Unscaled, seconds};
}
inline Wait NextFrame()
{
    return Seconds(0);
}
inline Wait FixedStep()
{
    return {Wait::Kind::Fixed};
}
/// The condition is tried once a frame.
inline Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _Failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

        Task* _Task = nullptr;
        std::exception_ptr _Failure;
    };

    Routine(Routine&& other) noexcept : _Handle(std::exchange(other._Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (_Handle)
            _Handle.destroy();
    }

private:
    friend struct Task;
    explicit Routine(Handle handle) : _Handle(handle) {}

    Handle _Handle;
};

/// A started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : _Task(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Task> _Task;
};

} // namespace wl
