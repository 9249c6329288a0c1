/// An engine that a test steps and presses, with layouts given as text.
#pragma once

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Engine.h"

#include <gmock/gmock.h>

namespace wl {

class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    /// What an earlier test left in the trace is not this one's.
    EngineTest() { _Trace.clear(); }

    /// Builds the elements, which may include templates, in the current scene.
    void Build(const std::string& elements, const std::string& definitions = {})
    {
        const std::string name = "Test" + std::to_string(_Roots.size());
        _Engine.Layouts().Load(std::vector<LayoutFile>{
            {"test.xml", "<Layouts>" + definitions + "<Node prefab='" + name + "'>" + elements + "</Node></Layouts>"}});
        _Roots.emplace_back(Instantiate(name, _Engine.Scene()));
    }

    /// Among what was built last.
    Node& At(std::string_view path) { return *Search(path).at(0); }
    std::vector<Node*> Search(std::string_view path) { return Layout::Search(*_Roots.back(), path); }
    template <class T>
    T& At(std::string_view path)
    {
        return At(path).Get<T>();
    }

    void Step(int frames = 1)
    {
        while (frames-- > 0)
            _Engine.Step(FrameTime);
    }
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime))); }

    void Press(Vec2 point)
    {
        Input::FeedPress(point);
        Step();
    }
    void Move(Vec2 point)
    {
        Input::FeedMove(point);
        Step();
    }
    void Release()
    {
        Input::FeedRelease(Input::Position());
        Step();
    }
    void Tap(Vec2 point)
    {
        Press(point);
        Release();
    }

    /// An action that adds a word to the trace.
    static Action Note(const std::string& word)
    {
        return [word] { _Trace += (_Trace.empty() ? "" : " ") + word; };
    }
    /// The words since the last call.
    static std::string Trace() { return std::exchange(_Trace, {}); }

    static inline std::string _Trace;
    Engine _Engine;

private:
    std::vector<Ref<Node>> _Roots;
};

} // namespace wl
