#include "engine/scene/Engine.h"

#include "base/Log.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/net/Network.h"
#include "engine/scene/View.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

namespace wl {
namespace {

/// A scene is built out of sight in a frame or two, some layouts at a time, so that no frame of the change is long.
constexpr int LayoutsPerFrame = 40;

std::unique_ptr<Node> FullScreenNode(std::string name)
{
    auto node = std::make_unique<Node>(std::move(name));
    node->SetSize({ScreenWidth, ScreenHeight});
    return node;
}

} // namespace

Engine::Engine(const Clock* clock, uint64_t seed)
    : _Layouts(std::make_unique<LayoutLibrary>()), _Root(FullScreenNode({}))
{
    if (_Current)
        throw Error("There is an engine already");
    _Current = this;
    Component::_FramesDrawn = _Drawn;
    Time::Reset(clock);
    Random::Seed(seed);
    Input::Reset();
    _Root->_ActiveInHierarchy = true;
    _Scene = &_Root->AddChild(FullScreenNode({}));
    _Persistent = &_Root->AddChild(FullScreenNode({}));
}

Engine::~Engine()
{
    _Scene->Destroy();
    _Persistent->Destroy();
    _Tasks.clear();
    _NextScene.reset();
    FreeDestroyed();
    Time::Reset(nullptr);
    _Current = nullptr;
}

void Engine::ThrowNoEngine()
{
    throw Error("There is no engine");
}

void Engine::Step(float seconds)
{
    // So that a press finds everything where the player sees it.
    if (_Drawn)
        CatchUp();
    _PictureBehind = _PictureBehind || !_Drawn;
    Time::BeginFrame(seconds, bool(_Unpaused));
    Audio::Advance(seconds);
    Guarded([&] { Network::Pump(seconds); });
    AdvanceSceneLoad();
    RunStarts();
    if (Time::Frame() == 1)
        SetFocus(_Focused);
    Input::Dispatch(*_Root);

    for (_FixedDebt += Time::Delta(); _FixedDebt >= Time::FixedDelta; _FixedDebt -= Time::FixedDelta) {
        RunPhase<Component::FixedPhase>();
        RunTasks(true);
    }
    RunPhase<Component::UpdatePhase>();
    RunTasks(false);
    RunPhase<Component::LatePhase>();
    Guarded([&] { _OnFrameEnd.Emit(); });
    FreeDestroyed();
    Guarded(Preferences::Save);
}

void Engine::Draw(Canvas& canvas)
{
    CatchUp();
    View(*_Root).Draw(canvas);
}

void Engine::CatchUp()
{
    if (!std::exchange(_PictureBehind, false))
        return;
    std::vector<Component*> shown;
    _Root->ForEach([&](Node& node) {
        if (node.IsActiveInHierarchy())
            for (const auto& component : node.Components())
                shown.push_back(component.get());
    });
    // Twice, so that whatever follows another is placed after it, wherever the two stand in the tree.
    for (int pass = 0; pass < 2; ++pass)
        for (Component* component : shown)
            Guarded([&] { component->CatchUp(); });
}

void Engine::LoadScene(std::string name)
{
    _Unbuilt = _Layouts->OfScene(name);
    std::ranges::reverse(_Unbuilt);
    if (_NextScene) {
        // Something in the abandoned scene may be waiting for the frame's end, so all of it does.
        _NextScene->SetActive(false);
        _Root->AddChild(std::move(_NextScene)).Destroy();
    }
    _NextScene = FullScreenNode(std::move(name));
}

void Engine::AdvanceSceneLoad()
{
    if (!_NextScene || _Unpaused)
        return;
    if (!_Unbuilt.empty()) {
        for (int i = 0; i < LayoutsPerFrame && !_Unbuilt.empty(); ++i, _Unbuilt.pop_back())
            Guarded([&] { _Unbuilt.back()->Instantiate(*_NextScene); });
        return;
    }
    std::unique_ptr<Node> next = std::move(_NextScene);
    _Scene->Destroy();
    _Scene = next.get();
    Log::Info("Scene {}", SceneName());
    _Root->AddChild(std::move(next)).SetSiblingIndex(0);
    Guarded([&] { _OnSceneLoaded.Emit(SceneName()); });
}

void Engine::SetFocus(bool focused)
{
    _Focused = focused;
    if (!focused)
        Input::CancelPointers();
    std::vector<Component*> listeners;
    _Root->ForEach([&](Node& node) {
        for (const auto& component : node.Components())
            listeners.push_back(component.get());
    });
    for (Component* component : listeners)
        if (component->_Live)
            Guarded([&] { component->OnFocus(focused); });
}

void Engine::Enlist(Component& component)
{
    if (!component._Started) {
        _Starting.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (component._Steps[phase] && !std::exchange(component._Listed[phase], true)) {
            _Stepping[phase].emplace_back(component);
            if (!component._PictureOnly[phase])
                _GameStepping[phase].emplace_back(component);
        }
}

void Engine::RunStarts()
{
    // A start hook may add to the list.
    for (size_t i = 0; i < _Starting.size(); ++i) {
        Component* component = _Starting[i].Get();
        if (!component || !component->_Live || std::exchange(component->_Started, true))
            continue;
        Enlist(*component);
        Guarded([&] { component->Start(); });
    }
    _Starting.clear();
}

bool Engine::IsPaused(const Component& component) const
{
    return _Unpaused && !component.GetNode().IsInside(*_Unpaused);
}

template <Component::Phase phase>
void Engine::RunPhase()
{
    RunStarts();
    std::vector<Ref<Component>>& list = _Drawn ? _Stepping[phase] : _GameStepping[phase];
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get();
            component && component->_Live && (!_Unpaused || !IsPaused(*component)))
            // Called by name rather than through a pointer to a member, which costs a walk of hundreds of steps a
            // frame a few instructions each.
            Guarded([&] {
                if constexpr (phase == Component::FixedPhase)
                    component->FixedUpdate();
                else if constexpr (phase == Component::UpdatePhase)
                    component->Update();
                else
                    component->LateUpdate();
            });
    if (std::exchange(_Unlistings[phase], Component::_Unlistings[phase]) == Component::_Unlistings[phase])
        return;
    const auto unlisted = [](const Ref<Component>& component) {
        return !component || !(component->_Listed[phase] = component->_Live && component->_Steps[phase]);
    };
    std::erase_if(_Stepping[phase], unlisted);
    std::erase_if(_GameStepping[phase], unlisted);
}

void Engine::RunTasks(bool fixedStep)
{
    for (size_t i = 0, count = _Tasks.size(); i < count; ++i) {
        Task& task = *_Tasks[i];
        if (!task._Stopped && (!_Unpaused || !IsPaused(*task._Owner)) && task.IsDue(fixedStep))
            task.Resume();
    }

    // What an ended routine holds is let go here, where none is running, and not whenever its owner forgets it.
    if (std::exchange(_TaskStops, Task::_Stops) == Task::_Stops)
        return;
    std::vector<std::shared_ptr<Task>> ended;
    std::erase_if(_Tasks, [&](const auto& task) {
        if (task->_Stopped)
            ended.push_back(task);
        return task->_Stopped;
    });
    for (const auto& task : ended) {
        task->_Wait = {};
        while (!task->_Stack.empty())
            task->_Stack.pop_back();
    }
}

void Engine::FreeDestroyed()
{
    while (!_Destroyed.empty()) {
        // One may lie inside another, so all are taken out before any is freed.
        std::vector<std::unique_ptr<Node>> detached;
        for (Node* node : std::exchange(_Destroyed, {}))
            if (node->Parent())
                detached.push_back(node->Detach());
    }
}

} // namespace wl
