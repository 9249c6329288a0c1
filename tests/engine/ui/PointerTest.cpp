/*
 * Feeds pointer and key input to small scenes and checks who hears of it, in what order and with
 * what result. Positions count from the middle of the screen with y upwards, so a widget of size
 * 100 with no position takes in -50 to 50. Callbacks leave notes, and Trace() returns them and
 * starts afresh. Input::Feed calls only queue input for the next frame, which Step(), Press() or
 * Move() runs.
 */
#include "engine/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Lift.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/EngineTest.h"

namespace wl {
namespace {

class Pointer : public EngineTest {
protected:
    void Listen(const std::string& name)
    {
        Button& button = At<Button>(name);
        button._OnPress = Note(name + ".press");
        button._OnRelease = Note(name + ".release");
        button._OnClick = Note(name + ".click");
    }
};

TEST_F(Pointer, TheReleaseAlwaysReachesThePressedWidgetButOnlyAPlainOneClicks)
{
    Build("<Pressable name='a' size='100'/><Box name='cover' block='true' active='false'/>");
    Listen("a");
    const std::pair<const char*, Action> interruptions[] = {
        {"the pointer leaves",
         [&] {
             Move({200, 0});
         }},
        {"an invisible cover opens", [&] { At("cover").SetActive(true); }},
        {"the widget is hidden", [&] { At("a").SetActive(false); }},
        {"focus is lost", [&] { _Engine.SetFocus(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Tap({0, 0});
        EXPECT_EQ(Trace(), "a.press a.release a.click");
        Press({0, 0});
        interrupt();
        Release();
        EXPECT_EQ(Trace(), "a.press a.release") << name;
        // Undoes the hiding and the cover for the next round. Focus is not given back, and its
        // case is the last.
        At("a").SetActive(true);
        At("cover").SetActive(false);
    }
}

TEST_F(Pointer, ASecondFingerPressesNothingAndMotionIsSummedOverAFrame)
{
    Build("<Pressable name='a' size='100'/><Pressable name='b' size='100' x='200'/>");
    Listen("b");
    std::vector<float> drags;
    At<Button>("a")._OnDrag = [&](const PointerEvent& event) { drags.push_back(event._Delta.x); };
    At<Button>("b")._OnDragOver = [](const PointerEvent&) { Note("b.over")(); };
    Press({0, 0});
    Input::FeedPress({200, 0}, 1);
    // Both moves fall in one frame, so a gets one drag of 190, not 90 and then 100. It ends inside
    // b's 150 to 250, so b hears it pass over.
    Input::FeedMove({90, 0});
    Move({190, 0});
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_THAT(drags, testing::ElementsAre(190));
    EXPECT_EQ(Trace(), "b.over");
}

TEST_F(Pointer, LayersDecideTheHitAndEachGoesThroughItsOwnCamera)
{
    Build("<Pressable name='high' size='40' layer='20'/><Pressable name='world' size='100' x='1000' layer='5'/>"
          "<Camera name='camera' first='1' last='9' x='1000' halfHeight='320'/>");
    Listen("high");
    At<Button>("world")._OnClick = Note("world");
    Tap({0, 0});
    // The camera halves distances: 90 is 1045 in the world, inside the widget's edge at 1050,
    // while 110 is 1055 and misses.
    Tap({90, 0});
    Tap({110, 0});
    EXPECT_EQ(Trace(), "high.press high.release high.click world");
    EXPECT_EQ(At<Camera>("camera").ScreenToWorld({90, 0}), Vec2(1045, 0));
    At("camera").SetActive(false);
    Tap({90, 0});
    EXPECT_EQ(Trace(), "");
}

TEST_F(Pointer, ALiftedWidgetKeepsItsPlaceAboveTheCoverAndItsNeighboursKeepTheirs)
{
    Build("<Row width='300' height='100' across='stretch'><Pressable name='a' grow='1'/><Pressable name='b' "
          "grow='2'/></Row>"
          "<Box block='true' layer='5'><Node name='holder' x='33'/></Box>");
    At<Button>("a")._OnClick = Note("a");
    {
        // a takes 100 of the row's 300 and b 200, so they centre on -100 and 50. During the lift b
        // does not grow into the gap; afterwards a is under the cover again and the second tap
        // adds no note.
        const Lift lift(At("a"), At("holder"));
        EXPECT_EQ(At("a").WorldPosition(), Vec2(-100, 0));
        EXPECT_EQ(At("b").WorldPosition(), Vec2(50, 0));
        Tap({-100, 0});
    }
    Tap({-100, 0});
    EXPECT_EQ(Trace(), "a");
    EXPECT_EQ(At("a").WorldPosition(), Vec2(-100, 0));

    At("b").SetParent(At("holder"));
    EXPECT_EQ(At("b").WorldPosition(), Vec2(50, 0));
}

TEST_F(Pointer, AListTakesADragFromItsRowThenCoastsAndSpringsBack)
{
    Build("<ScrollView name='list' size='200 300'><Column><Pressable name='a' height='1000'/></Column></ScrollView>");
    Listen("a");
    const ScrollView& list = At<ScrollView>("list");
    Tap({0, -200});
    EXPECT_EQ(Trace(), "") << "what is clipped is not hit";

    Press({0, -100});
    // Five moves of 20 make 100. Once the list takes the drag, a gets its release but no click.
    for (float y = -80; y <= 0; y += 20)
        Move({0, y});
    EXPECT_EQ(list.Offset(), 100);
    Release();
    EXPECT_EQ(Trace(), "a.press a.release");
    Wait(3);
    EXPECT_GT(list.Offset(), 200);

    Press({0, 0});
    // The list ends at 1000 - 300 = 700. A drag can pull past that, and the spring returns it
    // after the release.
    Move({0, 2000});
    EXPECT_GT(list.Offset(), 700);
    Release();
    Wait(2);
    EXPECT_EQ(list.Offset(), 700);

    // The pointer was left at 2000, off the list. Both wheel turns count: 3 + 2 steps of 28 take
    // 140 off 700.
    Move({0, 0});
    Input::FeedWheel(3);
    Input::FeedWheel(2);
    Wait(2);
    EXPECT_EQ(list.Offset(), 560);
}

TEST_F(Pointer, AListCanBeSentElsewhereInTheMiddleOfADrag)
{
    Build("<ScrollView name='list' size='200 300'><Column><Node height='1000'/></Column></ScrollView>");
    ScrollView& list = At<ScrollView>("list");
    Press({0, -100});
    Move({0, -80});
    EXPECT_EQ(list.Offset(), 20);
    list.SetOffset(300);
    // 20 more from the new 300; counted from the press it would be 40.
    Move({0, -60});
    EXPECT_EQ(list.Offset(), 320) << "the drag goes on from the new place";
    list.SpringTo(100);
    // The drag has lost its hold: neither this move nor the release keeps the list from settling
    // at 100.
    Move({0, -50});
    Release();
    Wait(2);
    EXPECT_EQ(list.Offset(), 100);
}

TEST_F(Pointer, ASliderFollowsThePointerWithinItsEnds)
{
    Build("<Slider name='s' size='200 60'><ProgressBar name='Track' bar='White'/><Node name='Thumb'/></Slider>");
    std::vector<float> values;
    At<Slider>("s")._OnChange = [&](float value) { values.push_back(value); };
    // The slider runs from -100 to 100, so 50 gives 150 / 200 = 0.75, and 500 is held to 1.
    Press({50, 0});
    Move({500, 0});
    EXPECT_THAT(values, testing::ElementsAre(0.75f, 1));
    At<ProgressBar>("s").SetValue(NAN);
    EXPECT_EQ(At<Slider>("s").Value(), 0);
}

TEST_F(Pointer, AFieldEditsWholeCharactersUpToItsLimit)
{
    Build("<TextInput name='f' size='300 60' limit='4'><Label name='Value'/><Label name='Hint'/><Node "
          "name='Caret'/></TextInput>");
    const TextInput& field = At<TextInput>("f");
    const Tracked desktop;
    Application::_GetClipboard.Answer(desktop, [] { return "x\nyz"; });
    // No field has the keyboard yet, so this text goes nowhere.
    Input::FeedText("lost");
    Tap({0, 0});
    Input::FeedText("a고");
    Input::FeedComposition("야");
    Step();
    EXPECT_EQ(field.Text(), "a고");
    // The caret ends up after 양, steps left and deletes 고 as one character, leaving a양. The paste
    // then has room for two of the limit's four: x and y go in, the line break is dropped and z is
    // cut off.
    Input::FeedText("양");
    Input::FeedKey(Key::Left);
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Paste);
    Input::FeedKey(Key::Back);
    Step();
    EXPECT_EQ(field.Text(), "axy양");
    EXPECT_FALSE(Input::BackPressed()) << "the back key only leaves the field";
    EXPECT_EQ(Input::KeyboardOwner(), nullptr);
}

TEST_F(Pointer, EnterSubmitsNeitherUnderACoverNorOnAClosingScreen)
{
    Build("<TextInput name='f' size='300 60'><Label name='Value'/><Label name='Hint'/><Node name='Caret'/></TextInput>"
          "<Box name='cover' block='true' active='false'/>");
    At<TextInput>("f")._OnSubmit = Note("submit");
    Tap({0, 0});
    const auto enter = [&] {
        Input::FeedKey(Key::Enter);
        Step();
        return Trace();
    };
    EXPECT_EQ(enter(), "submit");
    At("cover").SetActive(true);
    EXPECT_EQ(enter(), "");
    At("cover").SetActive(false);
    At("f").SetInteractive(false);
    EXPECT_EQ(enter(), "");
}

TEST_F(Pointer, ATapDoesNotInheritTheLastDragsSpeed)
{
    Build("<ScrollView name='list' size='200 300'><Column><Node height='5000'/></Column></ScrollView>");
    Press({0, -100});
    // The release itself carries the pointer from -100 to 0. Content of 5000 leaves room up to
    // 4700, so 100 is no end that would stop a coasting list.
    Input::FeedRelease({0, 0});
    Wait(1);
    Tap({0, 0});
    Wait(1);
    EXPECT_EQ(At<ScrollView>("list").Offset(), 100);
}

TEST_F(Pointer, AClosingScreenHearsNoMoreOfADrag)
{
    Build("<Pressable name='a' size='100'/>");
    At<Button>("a")._OnDrag = [](const PointerEvent&) { Note("drag")(); };
    Press({0, 0});
    Move({10, 0});
    At("a").SetInteractive(false);
    Move({20, 0});
    EXPECT_EQ(Trace(), "drag");
}

} // namespace
} // namespace wl
