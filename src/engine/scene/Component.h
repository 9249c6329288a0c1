/// A behaviour on a node. Its hooks run in this order: `Load` and `Bind` when its layout is built; `Awake` and
/// `OnEnable` when its node first becomes active; `Start` before its first frame; then the frame steps while it is
/// enabled and its node active. No override needs to call this class's version.
#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

#include <string_view>

namespace wl {

class Attributes;
class Layout;

class Component : public Tracked {
public:
    ~Component() override;

    Node& GetNode() const { return *_Node; }

    /// Shorthands for its node.
    bool IsActive() const { return _Node->IsActive(); }
    void SetActive(bool active) { _Node->SetActive(active); }
    Vec2 Position() const { return _Node->Position(); }
    void SetPosition(Vec2 position) { _Node->SetPosition(position); }

    /// A disabled component has no frame steps, though its routines go on.
    bool IsEnabled() const { return _Enabled; }
    void SetEnabled(bool enabled);

    /// The routine ends when the node goes inactive. Starting one on an inactive node is an error.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops every routine of that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls the action after scaled seconds, even if the node is inactive by then. Calls stack.
    RoutineHandle Invoke(std::string_view name, double seconds, Action action);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

protected:
    /// Reads the attributes of its layout element.
    virtual void Load(Attributes&) {}
    /// Finds its widgets and gives them their handlers.
    virtual void Bind(Layout&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Runs only if `Awake` has.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before a frame is drawn after undrawn ones, on whatever is active: brings up to date what the frame steps left
    /// out while nothing was drawn. It runs twice, and must give the same picture each time.
    virtual void CatchUp() {}
    /// Whether the frames are drawn: when they are not, a step may leave out what only the picture needs.
    static bool IsDrawn() { return _FramesDrawn; }

    enum Phase { FixedPhase, UpdatePhase, LatePhase, PhaseCount };
    /// Marks a frame step as one that serves only the picture, before the component is first enabled: while nothing
    /// is drawn the engine passes it by, and `CatchUp` brings up to date what it would have shown.
    void StepOnlyWhenDrawn(Phase phase) { _PictureOnly[phase] = true; }

    /// For base classes such as SingleTon and Popup, so that their heirs have the hooks above to themselves. Each runs
    /// ahead of its namesake; `BeforeAwake` runs for all objects that appear together before any of them wakes.
    virtual void BeforeBind(Attributes&, Layout&) {}
    virtual void BeforeAwake() {}

private:
    friend class Blueprint;
    friend class Engine;
    friend class Node;

    // A step that is not overridden takes itself off the engine's list, so idle widgets cost nothing.
    virtual void FixedUpdate() { StopStepping(FixedPhase); }
    virtual void Update() { StopStepping(UpdatePhase); }
    virtual void LateUpdate() { StopStepping(LatePhase); }
    virtual Widget* AsWidget() { return nullptr; }

    void StopStepping(Phase phase)
    {
        _Steps[phase] = false;
        if (_Listed[phase])
            ++_Unlistings[phase];
    }
    /// It may have left the lists that hold it.
    void CountUnlisting()
    {
        for (int phase = 0; phase < PhaseCount; ++phase)
            if (_Listed[phase])
                ++_Unlistings[phase];
    }
    void Create();
    void Sync();
    void RunDestroyHook();
    void End();
    RoutineHandle Run(Routine routine, std::string_view name, bool delayedCall);
    void StopTasks(bool delayedCalls, std::optional<std::string_view> name);

    Node* _Node = nullptr;
    std::vector<std::shared_ptr<Task>> _Tasks;
    bool _Enabled = true;
    bool _Created = false;
    bool _Awake = false;
    bool _Started = false;
    bool _Live = false; ///< Between `OnEnable` and `OnDisable`.
    bool _Steps[PhaseCount] = {true, true, true};
    bool _Listed[PhaseCount] = {};
    bool _PictureOnly[PhaseCount] = {};
    /// Counts, for each list of the engine, whatever may take a component off it: a step given up, a disabling, an
    /// end. While a count stands still, its list holds nothing to take off.
    static inline uint64_t _Unlistings[PhaseCount] = {};
    /// The engine's `IsDrawn`, kept here for the steps that ask it in every frame.
    static inline bool _FramesDrawn = true;
};

/// The components that a layout can name, as an element or as its `class`.
class Elements {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, Factory factory);
    /// Null for an unknown name.
    static Factory Find(std::string_view name);
};

} // namespace wl

/// Lets layouts name a component. It stands once in the component's source file, inside the namespace.
#define WL_ELEMENT(Type) WL_ELEMENT_AS(Type, #Type)
#define WL_ELEMENT_AS(Type, name)                                                                                      \
    [[maybe_unused]] static const bool isRegistered##Type =                                                            \
        ::wl::Elements::Register(name, []() -> std::unique_ptr<::wl::Component> { return std::make_unique<Type>(); })
