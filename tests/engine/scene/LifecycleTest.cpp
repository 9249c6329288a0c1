/*
 * Pins down the order in which the engine calls component hooks, swaps scenes, reports focus and
 * resumes routines. Probes and routines write words through Note into one shared trace, and Trace
 * hands back what was written since it was last read. An expectation therefore covers just the
 * steps before it, and a bare Trace() call discards the setup.
 */
#include "engine/scene/SingleTon.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineTest.h"

namespace wl {
namespace {

// Makes Note public, since Probe is no fixture and calls it from outside.
class Lifecycle : public EngineTest {
public:
    using EngineTest::Note;
};

class Probe : public SingleTon<Probe> {
public:
    Action _OnUpdate;

private:
    void Say(const char* hook) { Lifecycle::Note(GetNode().Name() + '.' + hook)(); }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void Update() override
    {
        Say("update");
        if (_OnUpdate)
            _OnUpdate();
    }
};
WL_ELEMENT(Probe);

TEST_F(Lifecycle, ObjectsMadeTogetherAllWakeBeforeAnyStarts)
{
    Build("<Probe name='a'><Probe name='b'/></Probe><Node name='off' active='false'><Probe name='c'/></Node>");
    EXPECT_EQ(Trace(), "a.awake a.enable b.awake b.enable");
    Step();
    EXPECT_EQ(Trace(), "a.start b.start a.update b.update");

    EXPECT_TRUE(At("c").IsActive());
    EXPECT_FALSE(At("c").IsActiveInHierarchy());
    // Under an inactive parent c has not even woken, although its own flag is set. It wakes now
    // and starts in the next step, before any update.
    At("off").SetActive(true);
    EXPECT_EQ(Trace(), "c.awake c.enable");
    // Hiding and showing again repeats neither awake nor start, and with no step in between a and
    // b keep their places ahead of c.
    At("a").SetActive(false);
    At("a").SetActive(true);
    EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable");
    Step();
    EXPECT_EQ(Trace(), "c.start a.update b.update c.update");
}

TEST_F(Lifecycle, WhatIsHiddenOrDestroyedEarlierInAFrameGetsNoUpdateInIt)
{
    Build("<Probe name='a'/><Probe name='b'/><Probe name='c'/>");
    Step();
    Trace();
    const Ref<Probe> destroyed = At<Probe>("c");
    At<Probe>("a")._OnUpdate = [&] {
        At("b").SetActive(false);
        destroyed->GetNode().Destroy();
    };
    Step();
    EXPECT_EQ(Trace(), "a.update b.disable c.disable c.destroy");
    EXPECT_FALSE(destroyed);
    EXPECT_THROW(destroyed->IsEnabled(), Error);
}

TEST_F(Lifecycle, WhatIsShownAgainStepsAfterWhatStayedAndWhatIsDestroyedLeavesTheListForGood)
{
    Build("<Probe name='a'/><Probe name='b'/><Probe name='c'/><Probe name='d'/>");
    Step();
    Step();
    Trace();
    At<Probe>("a")._OnUpdate = [&] {
        At("b").SetActive(false);
        // Clears itself so that later steps do not hide b again, and does so last because the
        // assignment may destroy the running lambda.
        At<Probe>("a")._OnUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(Trace(), "a.update b.disable c.update d.update");
    At("b").SetActive(true);
    Step();
    EXPECT_EQ(Trace(), "b.enable a.update c.update d.update b.update");

    At("c").Destroy();
    Step();
    Step();
    EXPECT_EQ(Trace(), "c.disable c.destroy a.update d.update b.update a.update d.update b.update");
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn)
{
    Build("<Probe name='a'/><Probe name='b'/>");
    At<Probe>("a")._OnUpdate = [] { throw Error("no row 7"); };
    Step();
    EXPECT_THAT(Trace(), testing::EndsWith("b.update"));
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("no row 7"));
}

TEST_F(Lifecycle, TheLastSceneAskedForWinsAndTheOldOneEndsWithAllItHeld)
{
    Build("<Probe name='old'/>", "<Probe scene='A' name='a'/><Node scene='B' name='b'/>");
    Component& survivor = _Engine.Persistent().AddChild().Add<Component>();
    survivor.Invoke("", 1, Note("survivor"));
    // Due at the same time as the survivor's call, yet dropped because its component goes with the
    // old scene.
    Probe::Instance().Invoke("", 1, Note("unloaded"));
    Signal<> signal;
    signal.Connect(Probe::Instance(), Note("heard"));

    // Loading is put off until a step, so B replaces A before anything in A wakes, and the name is
    // still empty below.
    _Engine.LoadScene("A");
    _Engine.LoadScene("B");
    EXPECT_EQ(_Engine.SceneName(), "");
    Wait(1.1);
    signal.Emit();
    EXPECT_EQ(_Engine.SceneName(), "B");
    EXPECT_EQ(Probe::Find(), nullptr);
    EXPECT_THAT(Trace(), testing::EndsWith("old.update old.disable old.destroy survivor"));
}

TEST_F(Lifecycle, FocusIsToldOnceAtLaunchAndThenOnEachChange)
{
    class Listener : public Component {
        void OnFocus(bool focused) override { Note(focused ? "on" : "off")(); }
    };
    _Engine.Scene().AddChild().Add<Listener>();
    Step(3);
    EXPECT_EQ(Trace(), "on");
    _Engine.SetFocus(false);
    Step(2);
    // Told at once: no step follows before the trace is read.
    _Engine.SetFocus(true);
    EXPECT_EQ(Trace(), "off on");
}

class Routines : public EngineTest {
protected:
    // Takes its arguments by value: the coroutine's frame keeps them past the first suspension,
    // where references to a caller's temporaries would dangle. The type is written wl::Wait
    // because the fixture's own Wait hides it.
    Routine Tell(std::string word, wl::Wait wait)
    {
        Note(word + "0")();
        co_await std::move(wait);
        Note(word + "1")();
    }
    Routine Tick()
    {
        for (;;) {
            co_await Seconds(0.001);
            ++_Ticks;
        }
    }
    Routine StopSelf()
    {
        co_await Tell("inner", NextFrame());
        // Stopping itself does not cut the routine off here; it runs on to its next co_await and
        // never comes back.
        _Owner.StopRoutine("self");
        Note("stopping")();
        co_await NextFrame();
        Note("after")();
    }

    Component& _Owner = _Engine.Scene().AddChild().Add<Component>();
    int _Ticks = 0;
};

TEST_F(Routines, RunAtOnceAndWaitInScaledTimeWithNoCatchingUp)
{
    bool ready = false;
    const auto isReady = [&] { return ready; };
    _Owner.StartRoutine(Tell("second", Seconds(1)));
    _Owner.StartRoutine(Tell("real", RealSeconds(1)));
    _Owner.StartRoutine(Tell("fixed", FixedStep()));
    _Owner.StartRoutine(Tell("until", Until(isReady)));
    _Owner.StartRoutine(Tell("never", Seconds(INFINITY)));
    _Owner.StartRoutine(Tick());
    EXPECT_EQ(Trace(), "second0 real0 fixed0 until0 never0");

    Time::SetScale(5);
    // The counts fit steps of a sixtieth of a second: at five times speed 12 steps make a scaled
    // second, and 60 (11 + 1 + 48) make a real one. Tick's wait would fit into each step some 83
    // times, yet it resumes once per step, hence 60 ticks.
    Step(11);
    EXPECT_EQ(Trace(), "fixed1");
    Step();
    EXPECT_EQ(Trace(), "second1");
    ready = true;
    Step(48);
    EXPECT_EQ(Trace(), "until1 real1");
    EXPECT_EQ(_Ticks, 60);
}

TEST_F(Routines, StopByHandleByNameFromInsideAndWithTheirObject)
{
    RoutineHandle handle = _Owner.StartRoutine(Tell("handle", NextFrame()));
    _Owner.StartRoutine(StopSelf(), "self");
    handle.Stop();
    Step(3);
    EXPECT_EQ(Trace(), "handle0 inner0 inner1 stopping");
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());

    _Owner.StartRoutine(Tell("hidden", NextFrame()));
    _Owner.Invoke("kept", 0.1, Note("call"));
    _Owner.Invoke("kept", 0.1, Note("call"));
    _Owner.Invoke("cancelled", 0.1, Note("cancelled"));
    _Owner.CancelInvoke("cancelled");
    // Hiding ends the waiting routine for good, so hidden1 never comes, while pending calls
    // survive; two under one name both fire.
    _Owner.SetActive(false);
    _Owner.SetActive(true);
    Wait(0.2);
    EXPECT_EQ(Trace(), "hidden0 call call");
}

TEST_F(Routines, OnlyTheUnpausedNodeGoesOn)
{
    Component& sheet = _Engine.Scene().AddChild().Add<Component>();
    _Owner.Invoke("", 0.1, Note("game"));
    sheet.Invoke("", 0.1, Note("sheet"));
    _Engine.PauseAllBut(&sheet.GetNode());
    Wait(1);
    EXPECT_EQ(Trace(), "sheet");
    // Destroying the exempt node lifts the pause, and the game's call, held back for the whole
    // second, then runs.
    sheet.GetNode().Destroy();
    Wait(0.2);
    EXPECT_EQ(Trace(), "game");
}

TEST_F(Routines, LetGoOfWhatTheyHoldWhenTheyEnd)
{
    const auto held = std::make_shared<int>();
    _Owner.Invoke("cancelled", 10, [held] {});
    _Owner.Invoke("finished", 0, [held] {});
    _Owner.CancelInvoke("cancelled");
    Step();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, EndWhenTheirConditionThrows)
{
    const RoutineHandle routine = _Owner.StartRoutine(Tell("until", Until([]() -> bool { throw Error("gone"); })));
    // Three steps yield one error, so the condition is not asked again once it has thrown.
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

} // namespace
} // namespace wl
