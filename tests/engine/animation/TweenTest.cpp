/*
 * Drives a tween through a scene in simulated time and checks where its parent node stands and
 * which ends it reports. Make builds a node that moves 120 units in a linear second, so seconds
 * times 120 give the expected x. Its handler writes "end" or "start" to a trace, and reading that
 * with Trace also empties it, so an expectation covers what came since the last reading.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/Widget.h"

#include "tests/engine/EngineTest.h"

#include <fmt/format.h>

namespace wl {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween& Make(const std::string& extra = {})
    {
        Build("<Node name='n'><Tween move='0 0 > 120 0' fade='0 > 1' time='1' ease='linear' " + extra + "/></Node>");
        Tween& tween = At<Tween>("n");
        // Note returns something callable, which the trailing brackets run at once. A tween that
        // ends while running backwards has reached its start.
        tween._OnFinished = [](Tween& ended) { Note(ended.IsForward() ? "end" : "start")(); };
        return tween;
    }
    float X() { return At("n").Position().x; }
};

TEST_F(TweenTest, ReversingGoesOnFromWhereItIsAndDropsTheAbandonedEnd)
{
    Tween& tween = Make();
    tween.PlayForward();
    Wait(0.5);
    EXPECT_NEAR(X(), 60, 0.1);
    EXPECT_NEAR(At("n").Alpha(), 0.5, 0.01);
    // From 60 the way back takes as long as the way there: 30 after 0.25 s, 0 after 0.5 s. The end
    // at 120 is never reached, so "start" must be the one report.
    tween.PlayReverse();
    Wait(0.25);
    EXPECT_NEAR(X(), 30, 0.1);
    Wait(2);
    EXPECT_EQ(Trace(), "start");

    // It already stands at 0. The report has to wait for the next step rather than come from
    // inside PlayReverse.
    tween.PlayReverse();
    EXPECT_EQ(Trace(), "");
    Step();
    EXPECT_EQ(Trace(), "start") << "an end already reached is reported again";
}

TEST_F(TweenTest, EitherWayEndsInTheFrameThatItsTimeFills)
{
    // A step is a sixtieth of a second, so 0.1 s is 6 frames and 0.8 s is 48. Times like 0.1 have
    // no exact binary form, and a sum of steps that fell a hair short would end a frame late.
    for (const auto& [time, frames] : {std::pair{"0.1", 6}, {"0.25", 15}, {"0.3", 18}, {"0.8", 48}}) {
        const std::string name = fmt::format("n{}", frames);
        Build(fmt::format("<Node name='{}'><Tween move='0 0 > 120 0' time='{}'/></Node>", name, time));
        Tween& tween = At<Tween>(name);
        tween._OnFinished = [](Tween& ended) { Note(ended.IsForward() ? "end" : "start")(); };
        for (const bool forward : {true, false}) {
            tween.Play(forward);
            Step(frames - 1);
            EXPECT_EQ(Trace(), "") << time << " s, forward " << forward;
            Step();
            EXPECT_EQ(Trace(), forward ? "end" : "start") << time << " s, forward " << forward;
        }
    }
}

TEST_F(TweenTest, DisablingPausesAndResettingReportsNothing)
{
    Tween& tween = Make();
    tween.PlayForward();
    Wait(0.5);
    tween.SetEnabled(false);
    Wait(2);
    tween.SetEnabled(true);
    // The 2 s spent disabled do not count: 0.5 s and 0.25 s make 0.75 s, which is 90.
    Wait(0.25);
    EXPECT_NEAR(X(), 90, 0.1);
    tween.SetEnabled(false);
    tween.ResetToBeginning();
    Wait(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Trace(), "");
}

TEST_F(TweenTest, CanBeRestartedByItsOwnEndHandler)
{
    int runs = 0;
    Tween& tween = Make("play='true'");
    tween._OnFinished = [&](Tween& ended) {
        if (++runs < 3)
            ended.Restart();
    };
    Wait(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(X(), 120);
}

TEST_F(TweenTest, GoesBackAndForthWithoutReporting)
{
    Make("style='pingpong'");
    // One second out and a quarter back: 120 - 30 = 90. It runs though nothing here tells it to
    // play.
    Wait(1.25);
    EXPECT_NEAR(X(), 90, 0.1);
    EXPECT_EQ(Trace(), "");
}

TEST_F(TweenTest, EndsThoughItIsToldToPlayInEveryFrame)
{
    class Nagger : public Component {
        // Were PlayForward to begin the run anew, the tween would never get past its first frame.
        void FixedUpdate() override { GetNode().Get<Tween>().PlayForward(); }
    };
    Make();
    At("n").Add<Nagger>();
    Wait(1.1);
    EXPECT_EQ(X(), 120);
}

TEST_F(TweenTest, AResetOnTheWayBackReportsNothing)
{
    Tween& tween = Make("at='1'");
    tween.PlayReverse();
    Wait(0.5);
    tween.ResetToBeginning();
    Wait(1);
    EXPECT_EQ(Trace(), "");
}

TEST_F(TweenTest, UndrawnARepeatingUnnamedOneWaitsForTheNextDrawnFrameAndADecorStandsStill)
{
    struct Case {
        const char* _Attributes;
        float _Undrawn, _Drawn; ///< Where its parent stands after 1.25 s undrawn, and once a frame is drawn.
        const char* _Ends;
    };
    // After 1.25 s a pingpong is a quarter of the way back, at 90, and a loop a quarter into its
    // second round, at 30. Undrawn, the two unnamed ones stay at 0 until CatchUp; the decor stays
    // there even then.
    for (const Case& c : {Case{"style='pingpong'", 0, 90, ""},
                          {"style='loop'", 0, 30, ""},
                          {"name='Bob' style='pingpong'", 90, 90, ""},
                          {"name='Bob' style='pingpong' decor='true'", 0, 0, ""},
                          {"", 120, 120, "end"}}) {
        SCOPED_TRACE(c._Attributes);
        _Engine.SetDrawn(false);
        Make(std::string(c._Attributes) + " play='true'");
        Wait(1.25);
        EXPECT_NEAR(X(), c._Undrawn, 0.1);
        EXPECT_EQ(Trace(), c._Ends) << "its end comes when it would";
        _Engine.CatchUp();
        EXPECT_NEAR(X(), c._Drawn, 0.1);
        _Engine.SetDrawn(true);
        _Engine.Scene().DestroyChildren();
        Step();
    }
}

TEST_F(TweenTest, MovesTurnsScalesFadesAndTintsItsParentOnceInALoopOrBackAndForth)
{
    struct Case {
        const char* _Channel;
        float _Seconds;
        std::function<float(Node&)> _Seen;
        float _Expected;
    };
    // The outer node stands at x 100, so the case with world='true' tells world from local: 30 in
    // the world is -70 under that parent.
    const Case cases[] = {
        {"move='0 0 > 120 0'", 0.25f, [](Node& n) { return n.Position().x; }, 30},
        {"move='0 0 > 120 0' world='true'", 0.25f, [](Node& n) { return n.WorldPosition().x; }, 30},
        {"turn='0 > 90'", 0.5f, [](Node& n) { return n.Rotation(); }, 45},
        {"zoom='1 > 3'", 0.5f, [](Node& n) { return n.Scale().y; }, 2},
        {"fade='1 > 0'", 0.75f, [](Node& n) { return n.Alpha(); }, 0.25f},
        {"tint='#000000 > #FF0000'", 0.5f, [](Node& n) { return n.GetWidget()->GetColor().r; }, 0.5f},
        {"move='0 0 > 120 0' style='loop'", 1.25f, [](Node& n) { return n.Position().x; }, 30},
        {"move='0 0 > 120 0' style='pingpong'", 1.75f, [](Node& n) { return n.Position().x; }, 30},
    };
    for (const Case& c : cases) {
        Build(std::string("<Node x='100'><Box name='n'><Tween ") + c._Channel +
              " time='1' ease='linear' play='true'/></Box></Node>");
        Wait(c._Seconds);
        EXPECT_NEAR(c._Seen(At("n")), c._Expected, 0.02f) << c._Channel;
        _Engine.Scene().DestroyChildren();
        Step();
    }
}

} // namespace
} // namespace wl
