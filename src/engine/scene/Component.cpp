/*
 * Drives a component's life from the state of its node, and runs its routines and delayed calls.
 * Sync compares that state with the last one reported and calls the hooks that are due; Run hands
 * each task to the engine, and StopTasks ends tasks by kind and name. The registry at the end maps
 * layout names to factories.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Task.h"

#include <map>

namespace wl {
namespace {

Routine CallAfter(double seconds, Action action)
{
    co_await Seconds(seconds);
    action();
}

// A local static, so that it exists whenever a static initialiser of another source file registers
// a component, in whatever order those run.
std::map<std::string, Elements::Factory, std::less<>>& Factories()
{
    static std::map<std::string, Elements::Factory, std::less<>> factories;
    return factories;
}

} // namespace

Component::~Component()
{
    End();
}

void Component::SetEnabled(bool enabled)
{
    _Enabled = enabled;
    if (_Node)
        Sync();
}

void Component::Create()
{
    // The flag is set before the hook runs, so a nested call cannot run it twice; an inactive node
    // leaves it unset for later.
    if (_Node->IsActiveInHierarchy() && !std::exchange(_Created, true))
        Guarded([&] { BeforeAwake(); });
}

void Component::Sync()
{
    Create();
    if (!_Node->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!std::exchange(_Awake, true))
        Guarded([&] { Awake(); });

    // A hook may have hidden the node again, so the state is read only now.
    const bool live = _Enabled && _Node->IsActiveInHierarchy();
    // If Awake changed the state, a nested Sync has already reported it, and this one ends here
    // without a second OnEnable.
    if (std::exchange(_Live, live) == live)
        return;
    if (live)
        Engine::Current().Enlist(*this);
    else
        CountUnlisting();
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook()
{
    if (_Awake)
        Guarded([&] { OnDestroy(); });
}

void Component::End()
{
    CountUnlisting();
    StopAllRoutines();
    CancelAllInvokes();
    Expire();
}

RoutineHandle Component::Run(Routine routine, std::string_view name, bool delayedCall)
{
    if (!IsAlive())
        return {};
    const auto task = std::make_shared<Task>(Task{this, std::string(name), delayedCall});
    task->_Stack.push_back(std::move(routine));
    // The engine holds its own pointers to tasks, so dropping stopped ones here does not free a
    // routine that is still running.
    std::erase_if(_Tasks, [](const auto& old) { return old->_Stopped; });
    // Listed before Resume, so that a routine can be stopped by name even during its first
    // stretch.
    _Tasks.push_back(task);
    Engine::Current().Schedule(task);
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopTasks(bool delayedCalls, std::optional<std::string_view> name)
{
    for (const auto& task : _Tasks)
        if (task->_DelayedCall == delayedCalls && (!name || task->_Name == *name))
            task->Stop();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name)
{
    if (!_Node->IsActiveInHierarchy())
        throw Error("{} cannot start a routine: {} is inactive", TypeName(typeid(*this)), _Node->Path());
    return Run(std::move(routine), name, false);
}

void Component::StopRoutine(std::string_view name)
{
    StopTasks(false, name);
}

void Component::StopAllRoutines()
{
    StopTasks(false, std::nullopt);
}

RoutineHandle Component::Invoke(std::string_view name, double seconds, Action action)
{
    // Marked as a delayed call, it is passed over by the StopAllRoutines that Sync makes when the
    // node goes inactive.
    return Run(CallAfter(seconds, std::move(action)), name, true);
}

void Component::CancelInvoke(std::string_view name)
{
    StopTasks(true, name);
}

void Component::CancelAllInvokes()
{
    StopTasks(true, std::nullopt);
}

bool Elements::Register(std::string_view name, Factory factory)
{
    // The first factory of a name stays; a second changes nothing and gives false.
    return Factories().emplace(name, factory).second;
}

Elements::Factory Elements::Find(std::string_view name)
{
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace wl
