/*
 * Drives popups, scrolling lists, held buttons, a mover and a flip book through small layouts
 * written in the tests, and checks their timing and positions frame by frame. The fixture builds
 * two closed popups, a and b, each with a button and a two-column list. Actions made by Note leave
 * words that Trace joins in the order they ran and then forgets, so each Trace call covers what
 * happened since the one before. World y grows upwards, with the lists centred on 0.
 */
#include "base/Folders.h"
#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/parts/SimpleAnimation.h"
#include "scenes/core/parts/SimpleMover.h"
#include "tests/engine/EngineTest.h"

#include <fmt/core.h>

namespace wl {
namespace {

class Sample : public Popup<Sample> {};
WL_ELEMENT(Sample);

// The rows have no content to set, since the tests look at where they stand and which of them
// exist.
class SampleRow : public DynamicScrollItem {
    void SetScreen() override {}
};
WL_ELEMENT(SampleRow);

class PopupTest : public EngineTest {
protected:
    // The opening tween takes 0.2 s, which is why the tests wait 0.3 s for a popup to finish
    // opening or closing. The list's window is 400 high with cells of 100, so four lines of two
    // rows fit it.
    PopupTest()
    {
        Audio::Mount(ShareFolder() / "builtin/sounds");
        Build("<PopupMgr/><Repeat each='a b'><Node name='{item}' class='Sample' escape='true' spaceStop='true'>"
              "<Node name='Visible' active='false'><Tween name='Open' fade='0 > 1' time='0.2'/>"
              "<Pressable name='Pay' size='100' y='500'/>"
              "<DynamicScroll size='300 400' cell='100' columns='2'><Pressable class='SampleRow'/></DynamicScroll>"
              "</Node></Node></Repeat>");
    }

    Sample& A() { return At<Sample>("a"); }
    Sample& B() { return At<Sample>("b"); }
    void Back()
    {
        Input::FeedKey(Key::Back);
        Wait(0.3);
    }

    // Has to match the Pay button's y='500' in the layout above.
    static constexpr Vec2 PayButton{0, 500};
};

TEST_F(PopupTest, ActionsFollowTheFirstTween)
{
    A().Open(Note("opened"));
    EXPECT_TRUE(A().isActive());
    EXPECT_EQ(Trace(), "");
    Wait(0.3);
    A().Close(true, Note("closed"));
    EXPECT_TRUE(A().isActive());
    Wait(0.3);
    EXPECT_FALSE(A().isActive());
    EXPECT_EQ(Trace(), "opened closed");

    A().Open();
    // Opening again before the closing tween is over calls the closing off, and its action is
    // dropped with it.
    A().Close(true, Note("never"));
    A().Open();
    Wait(0.3);
    EXPECT_TRUE(A().isActive());
    // With false the popup is gone at once, without a tween, and the action given is not run.
    A().Close(false, Note("never"));
    EXPECT_FALSE(A().isActive());
    Wait(0.3);
    EXPECT_EQ(Trace(), "");
}

TEST_F(PopupTest, AClosedScreenIsThereFromTheStartAndKeepsItsTimers)
{
    EXPECT_FALSE(Sample::Instance().isActive());
    A().Invoke("tick", 0.1, Note("tick"));
    // The lambda object dies at the end of this statement while the coroutine is still waiting, so
    // it must capture nothing.
    A().StartRoutine([]() -> Routine {
        co_await Seconds(0.2);
        Note("routine")();
    }());
    Wait(0.5);
    EXPECT_EQ(Trace(), "tick routine");
    EXPECT_FALSE(A().isActive());
}

TEST_F(PopupTest, AClosingScreenTakesNoSecondTap)
{
    At<Button>("a/Pay")._OnClick = [&] {
        Note("paid")();
        A().Close();
    };
    A().Open();
    Wait(0.3);
    Tap(PayButton);
    Tap(PayButton);
    // The popup is still active because its closing tween is running; the second tap lands in that
    // time and must not pay again.
    EXPECT_TRUE(A().isActive());
    EXPECT_EQ(Trace(), "paid");
}

TEST_F(PopupTest, TheBackKeyClosesTheLastOpenedAndAnUnloadedScreenLeavesTheLists)
{
    A().Open();
    B().Open();
    // A is open already, so this call does not move it behind B: the back key still closes B. Nor
    // is A counted twice, as one space stop is left afterwards.
    A().Open();
    Back();
    EXPECT_TRUE(A().isActive());
    EXPECT_FALSE(B().isActive());
    EXPECT_EQ(PopupMgr::SpaceStopCnt(), 1);
    At("a").Destroy();
    EXPECT_EQ(PopupMgr::PopupCnt(), 0);
    EXPECT_EQ(PopupMgr::SpaceStopCnt(), 0);
}

TEST_F(PopupTest, ScreensDueAtOnceShowOneAfterTheOtherInTheirOrder)
{
    const auto open = [](Sample& screen, const char* name) {
        return [&screen, name] {
            Note(name)();
            screen.Open();
        };
    };
    PopupMgr::ShowInTurn(A(), open(A(), "a"));
    // This action opens no screen, so the turn must pass straight on to the next entry instead of
    // waiting for a close that never comes.
    PopupMgr::ShowInTurn(B(), [] { Note("nothing to show")(); });
    PopupMgr::ShowInTurn(B(), open(B(), "b"));
    Wait(0.3);
    EXPECT_EQ(Trace(), "a");
    EXPECT_FALSE(B().isActive());
    Back();
    EXPECT_FALSE(A().isActive());
    // A is closed, but B's two entries have not had their turn yet.
    EXPECT_FALSE(PopupMgr::IsTurnOver());
    Wait(0.3);
    EXPECT_EQ(Trace(), "nothing to show b");
    EXPECT_TRUE(B().isActive());
    B().Close(false);
    EXPECT_TRUE(PopupMgr::IsTurnOver());

    PopupMgr::ShowInTurn(A(), open(A(), "again"));
    EXPECT_EQ(Trace(), "again") << "with nothing before it, a screen shows at once";
}

TEST_F(PopupTest, ALongListCoversItsWindowWithASmallPool)
{
    A().Open();
    A().ScrollSet(0, 10'001, true);
    DynamicScroll& list = A().GetDynamicScroll(0);
    for (const int row : {0, 7, 5000, 4990}) {
        list.ShowRow(row);
        // Rounds down to the first row of the line: row 7 gives 7 / 2 * 2 = 6. Row 6 then stands
        // at the top left and row 13, seven further on, at the bottom right of the four lines.
        const int first = row / 2 * 2;
        EXPECT_EQ(list.GetItem(first)->GetNode().WorldPosition(), Vec2(-75, 150));
        EXPECT_EQ(list.GetItem(first + 7)->GetNode().WorldPosition(), Vec2(75, -150));
    }
    // Row 10,000 is alone on the last line, and the list stops at its end, so the row stands on
    // the bottom line and not on the top one.
    list.ShowRow(10'000);
    EXPECT_EQ(list.GetItem(10'000)->GetNode().WorldPosition(), Vec2(-75, -150));
    // Five lines of two: the four that fit and one more for when scrolling cuts a line at both
    // ends.
    EXPECT_EQ(list.PoolSize(), 10u);

    A().ScrollSet(0, 3, false);
    EXPECT_EQ(list.GetItem(0)->GetNode().WorldPosition(), Vec2(-75, 150)) << "a shorter list comes back into view";
    EXPECT_EQ(list.GetItem(3), nullptr);
    A().Close();
    EXPECT_EQ(list.GetItem(0), nullptr);
}

TEST_F(PopupTest, AListGlidesOnlyAsFarAsARowNeedsToStandWhole)
{
    A().Open();
    A().ScrollSet(0, 20, true);
    DynamicScroll& list = A().GetDynamicScroll(0);
    // Four lines of two fit the window; the target is the offset the list glides to.
    for (const auto& [row, target] : {std::pair{9, 100.0f}, {2, 100.0f}, {7, 100.0f}, {0, 0.0f}, {19, 600.0f}}) {
        // Row 9 is on the fifth line, which ends at 500, so the target is 500 - 400 = 100. Rows 2
        // and 7 are whole at that target and leave it alone. Row 19 ends at 1000 and gives 600.
        list.SpringToRow(row);
        EXPECT_EQ(list.SpringTarget(), target) << "row " << row;
    }
}

TEST_F(PopupTest, AListEndsWithItsEndMarginAfterTheLastRow)
{
    Build("<DynamicScroll name='Cards' size='300 400' cell='100' endMargin='60'><Pressable class='SampleRow'/>"
          "</DynamicScroll>");
    Step();
    auto& list = At<DynamicScroll>("Cards");
    list.SetList(10);
    // Ten rows of 100 and the margin of 60 make 1060, less the window's 400. Row 8 asks for 900 -
    // 400 = 500, while the last row takes the margin along and goes to the very end.
    EXPECT_EQ(list.MaxOffset(), 660.0f);
    for (const auto& [row, target] : {std::pair{8, 500.0f}, {9, 660.0f}}) {
        list.SpringToRow(row);
        EXPECT_EQ(list.SpringTarget(), target) << "row " << row;
    }
    list.SetOffset(list.MaxOffset());
    EXPECT_EQ(list.GetItem(9)->GetNode().WorldPosition(), Vec2(0, -90)) << "the last row stands 60 above the foot";
}

TEST_F(PopupTest, AListOpenedNearItsEndStopsOnAWholeLineWhereTheRowStillShowsWhole)
{
    Build("<DynamicScroll name='Rows' size='300 350' cell='116' spacing='4' margin='4'><Pressable class='SampleRow'/>"
          "</DynamicScroll>");
    Step();
    auto& list = At<DynamicScroll>("Rows");
    list.SetList(8);
    // Eight cells of 116, seven gaps of 4 and a margin of 4 at both ends make 964, less the
    // window's 350.
    EXPECT_EQ(list.MaxOffset(), 614.0f);
    // The end would cut row 5 at the top; rows 6 and 7 still show whole from row 5's line, and so does row 5 itself.
    for (const auto& [row, offset] : {std::pair{1, 120.0f}, {5, 600.0f}, {6, 600.0f}, {7, 614.0f}}) {
        // From row 5's line at 600 the window reaches to 950. Row 6 ends at 840 and can stop
        // there; row 7 ends at 960 and needs the full 614.
        list.ShowRow(row);
        EXPECT_EQ(list.Offset(), offset) << "row " << row;
    }
}

TEST_F(PopupTest, AGridWithBlanksFillsItsFreePlacesUpToTheEndOfItsWindow)
{
    Build("<DynamicScroll name='Shelf' size='300 400' cell='100' columns='3' blanks='true'><Node name='Blank'/>"
          "<Pressable class='SampleRow'/></DynamicScroll>");
    Step();
    auto& list = At<DynamicScroll>("Shelf");
    auto shown = [&] {
        std::vector<Vec2> places;
        for (const Node* blank : Search("Blank"))
            if (blank->IsActive())
                places.push_back(blank->WorldPosition());
        return places;
    };
    list.SetList(4);
    // Four lines fit: the rest of the second line and the two below.
    EXPECT_EQ(shown().size(), 8u);
    EXPECT_EQ(shown().at(0), Vec2(0, 50)) << "the first blank stands beside the last row";
    // Fourteen rows fill four lines and two places of a fifth, leaving one blank at y = 150 - 400
    // = -250, below the window.
    list.SetList(14);
    EXPECT_THAT(shown(), testing::ElementsAre(Vec2(100, -250))) << "a longer list only ends its last line";
    list.SetList(0);
    EXPECT_TRUE(shown().empty()) << "an empty list shows no places";
    list.SetLoop(true);
    list.SetList(4);
    EXPECT_TRUE(shown().empty()) << "a list that goes round has no end to fill";
}

TEST_F(PopupTest, ALoopingListShowsItsLastRowsBeforeItsFirst)
{
    A().Open();
    A().GetDynamicScroll(0).SetLoop(true);
    A().ScrollSet(0, 20, true);
    // One line back from the start is the last line, which holds rows 18 and 19.
    A().ScrollMove(0, -1);
    Wait(2);
    EXPECT_EQ(A().GetDynamicScroll(0).FirstRow(), 18);
    EXPECT_EQ(A().GetDynamicScroll(0).GetItem(19)->GetNode().WorldPosition(), Vec2(75, 150));
}

TEST_F(PopupTest, AHeldButtonQuickensAndStopsWithItsScreenOrItsRow)
{
    std::vector<int> frames;
    int frame = 0;
    const auto step = [&] {
        frames.push_back(frame);
        return true;
    };
    const auto repeat = [&](Button& button) { button._OnPress = [&] { HoldRepeat::Start(button, step); }; };
    repeat(At<Button>("a/Pay"));
    A().Open();
    // The first step comes with the press itself, while frame is still 0; the gaps then shrink
    // from 12 frames to 9, 6 and 3.
    Press(PayButton);
    for (frame = 1; frame < 35; ++frame)
        Step();
    A().Close();
    // The finger is still down and frame now stays at 35, so a step after the close would add a 35
    // to the list.
    Wait(1);
    EXPECT_THAT(frames, testing::ElementsAre(0, 12, 21, 27, 30, 33));
    Release();

    frames.clear();
    A().Open();
    A().ScrollSet(0, 100, true);
    repeat(A().GetDynamicScroll(0).GetItem(0)->GetNode().Get<Button>());
    Press({-75, 150});
    // Row 0 leaves the window while it is held. The pool uses its node for other rows, so the
    // repeat must not go on under one of those.
    A().GetDynamicScroll(0).ShowRow(50);
    Wait(1);
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(PopupTest, AHeldButtonStopsOnReleaseCloseOrHide)
{
    const std::pair<const char*, std::function<void()>> stoppers[] = {
        {"release", [&] { Release(); }},
        {"close", [&] { A().Close(); }},
        {"hide", [&] { At("a/Pay").SetActive(false); }},
    };
    for (const auto& [name, stop] : stoppers) {
        int steps = 0;
        Button& pay = At<Button>("a/Pay");
        pay.GetNode().SetActive(true);
        pay._OnPress = [&] { HoldRepeat::Start(pay, [&] { return ++steps > 0; }); };
        A().Open();
        Wait(0.3);
        Press(PayButton);
        // Twelve frames reach the first repeat: one step on the press and one on the twelfth
        // frame.
        Step(12);
        EXPECT_EQ(steps, 2) << name;
        stop();
        Wait(1);
        EXPECT_EQ(steps, 2) << name;
        // After "close" and "hide" the press is still down, and it has to end before the next case
        // presses again.
        Release();
        A().Close(false);
    }
}

TEST_F(PopupTest, AHeldButtonStepsAtMostOnceAFrameHoweverLongTheFrame)
{
    int steps = 0;
    Button& pay = At<Button>("a/Pay");
    pay._OnPress = [&] { HoldRepeat::Start(pay, [&] { return ++steps > 0; }); };
    A().Open();
    Wait(0.3);
    Press(PayButton);
    // Each frame of 0.5 s is longer than the first wait of 12 frames, 0.2 s, yet adds one step: 1
    // + 5 = 6.
    for (int frame = 0; frame < 5; ++frame)
        _Engine.Step(0.5f);
    EXPECT_EQ(steps, 6);
}

TEST_F(PopupTest, AMoverTurnsJumpsOrStopsAtTheEndOfItsPath)
{
    const std::pair<std::string, float> cases[] = {{"PingPong", 90}, {"Loop", 30}, {"Once", 120}};
    for (const auto& [style, x] : cases) {
        Build(fmt::format("<SimpleMover name='{0}' style='{0}' path='0 0, 60 0, 120 0' speed='2.001'/>", style));
        At<SimpleMover>(style).Check();
        // 75 frames at 2.001 cover about 150 of a path 120 long. PingPong comes 30 back to 90,
        // Loop starts over and reaches 30, and Once stays at 120. The odd speed keeps a step from
        // landing exactly on a point.
        Step(75);
        EXPECT_NEAR(At(style).Position().x, x, 0.1) << style;
    }
}

TEST_F(PopupTest, AFlipBookThatDoesNotLoopEndsOnItsFirstFrameAndSaysSo)
{
    Pictures::MountAll(ShareFolder() / "builtin/textures");
    Build("<Sprite name='book' class='SimpleAnimation' frames='slide_arrow' first='0' last='2' period='0.5'/>");
    SimpleAnimation& book = At<SimpleAnimation>("book");
    book._OnFinished = Note("told");
    const auto frame = [&] {
        const std::string& name = At<Sprite>("book").GetPicture()->_Name;
        // Drops the folder before the slash. Without a slash, find gives npos, and npos + 1 is 0,
        // which keeps the whole name.
        return name.substr(name.find('/') + 1);
    };
    EXPECT_EQ(frame(), "slide_arrow0");
    book.Play();
    std::vector<std::string> frames;
    for (int half = 0; half < 4; ++half) {
        Wait(0.5);
        frames.push_back(frame());
    }
    // The book is back on its first frame after three periods, and the fourth shows that it stays
    // there.
    EXPECT_THAT(frames, testing::ElementsAre("slide_arrow1", "slide_arrow2", "slide_arrow0", "slide_arrow0"));
    EXPECT_EQ(Trace(), "told");
}

} // namespace
} // namespace wl
