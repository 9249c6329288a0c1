/// The frame loop and the tree of everything alive. It owns no window and reads no clock of its own: whoever runs it
/// hands in time and input, and may or may not have it drawn. There is one at a time.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace wl {

class Blueprint;
class Canvas;
class Clock;
class LayoutLibrary;

class Engine {
public:
    /// Without a clock it reads the system's.
    explicit Engine(const Clock* clock = nullptr, uint64_t seed = 1);
    ~Engine();
    /// Throws when there is none.
    static Engine& Current()
    {
        if (!_Current)
            ThrowNoEngine();
        return *_Current;
    }

    LayoutLibrary& Layouts() { return *_Layouts; }

    /// One frame of that many unscaled seconds. Whatever a hook throws is logged, and the frame goes on. A drawn one
    /// first catches up.
    void Step(float seconds);
    /// Catches up first.
    void Draw(Canvas& canvas);
    /// After undrawn frames, brings up to date what only the picture needed, and so what the player sees and presses.
    void CatchUp();
    /// Whether the frames are drawn. Undrawn, the frame steps leave out what only the picture needs; every end and
    /// event that the game hears still comes when it would.
    void SetDrawn(bool drawn) { _Drawn = Component::_FramesDrawn = drawn; }
    bool IsDrawn() const { return _Drawn; }

    Node& Root() { return *_Root; }
    /// The parent of what survives scene loads.
    Node& Persistent() { return *_Persistent; }
    /// The parent of what goes with the current scene.
    Node& Scene() { return *_Scene; }
    const std::string& SceneName() const { return _Scene->Name(); }
    /// Replaces the scene, some frames from now, by the layouts that name this one. The last request wins.
    void LoadScene(std::string name);
    bool IsLoadingScene() const { return _NextScene != nullptr; }
    /// After the new scene's `Awake` hooks and before its `Start` hooks.
    Signal<const std::string&> _OnSceneLoaded;
    /// At the end of every frame, after the `LateUpdate` hooks, paused or not: what a frame's changes leave to settle.
    Signal<> _OnFrameEnd;

    /// Holds the frame steps and routines of everything outside a node, until called with null or the node is gone.
    void PauseAllBut(Node* node) { _Unpaused = node; }
    /// A screen drawn over the game's own dialogs, as a platform's is, until called with null or the node is gone.
    /// While it shows, the dialogs under it step back, so that one title and one frame show at a time.
    void SetCover(Node* node) { _Cover = node; }
    bool IsCovered() const { return _Cover && _Cover->IsActive(); }

    void SetFocus(bool focused);
    bool HasFocus() const { return _Focused; }
    void SetTargetFrameRate(int framesPerSecond) { _TargetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _TargetFrameRate; }
    /// Ends the application after this frame.
    void Quit() { _Quitting = true; }
    bool IsQuitting() const { return _Quitting; }

private:
    friend class Component;
    friend class Node;

    [[noreturn]] static void ThrowNoEngine();
    static inline Engine* _Current = nullptr;

    void Enlist(Component& component);
    void Schedule(std::shared_ptr<Task> task) { _Tasks.push_back(std::move(task)); }
    void Bury(Node& node) { _Destroyed.push_back(&node); }

    void AdvanceSceneLoad();
    void RunStarts();
    template <Component::Phase phase>
    void RunPhase();
    void RunTasks(bool fixedStep);
    void FreeDestroyed();
    bool IsPaused(const Component& component) const;

    std::unique_ptr<LayoutLibrary> _Layouts;
    std::unique_ptr<Node> _Root;
    Node* _Persistent;
    Node* _Scene;
    std::unique_ptr<Node> _NextScene;
    std::vector<const Blueprint*> _Unbuilt; ///< Of the next scene, the first last.

    std::vector<Ref<Component>> _Starting;
    std::vector<Ref<Component>> _Stepping[Component::PhaseCount];
    /// The same, in the same order, without the steps that serve only the picture: the lists of undrawn frames.
    std::vector<Ref<Component>> _GameStepping[Component::PhaseCount];
    /// The components' count of unlistings when each list was last swept.
    uint64_t _Unlistings[Component::PhaseCount] = {};
    std::vector<std::shared_ptr<Task>> _Tasks;
    /// The tasks' count of stops when the list was last swept.
    uint64_t _TaskStops = 0;
    std::vector<Node*> _Destroyed;
    Ref<Node> _Unpaused;
    Ref<Node> _Cover;
    float _FixedDebt = 0;

    int _TargetFrameRate = 60;
    bool _Focused = true;
    bool _Quitting = false;
    bool _Drawn = true;
    bool _PictureBehind = false; ///< A frame has passed undrawn since the last drawing.
};

} // namespace wl
