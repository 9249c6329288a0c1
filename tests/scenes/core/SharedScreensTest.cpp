/*
 * Shows the game's own toasts and dialogs and checks how long they stay, which one is in front,
 * and how toasts find a place beside dialogs and beside nodes that the stage keeps clear. The
 * fixture builds the needed layouts under the persistent node, and the tests reach them through
 * each class's Instance(). Time moves only when Wait or Tap steps the engine, so the waits between
 * two calls are exact numbers of frames. World y grows upwards in the comparisons of boxes.
 */
#include "base/Folders.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/MessageDialogs.h"
#include "scenes/core/dialogs/Overlays.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/kit/Look.h"

#include <gmock/gmock.h>

namespace wl {
namespace {

/// The toasts and dialogs of the game's own layouts.
class SharedScreens : public testing::Test {
protected:
    SharedScreens()
    {
        const std::filesystem::path builtin = ShareFolder() / "builtin";
        Pictures::MountAll(builtin / "textures");
        Audio::Mount(builtin / "sounds");
        _Engine.Layouts().Load(builtin / "layouts");
        // A layout is picked by an attribute whose value is one of these names, not by the
        // layout's own name. The rest of the Root scene is left out.
        for (const Blueprint* layout : _Engine.Layouts().OfScene("Root"))
            for (const char* toast : {"PopupMgr", "ToastMgr", "GuideToastMgr", "PowerToastMgr", "TwoButtonMgr",
                                      "OneButtonMgr", "WaitingMgr"})
                if (std::ranges::count(layout->_Attributes, toast, &LayoutAttribute::_Value) > 0)
                    layout->Instantiate(_Engine.Persistent());
    }

    void Wait(double seconds)
    {
        // Rounded, so that a product a hair under a whole number does not lose a frame: 0.05 s is
        // 3 frames.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame)
            _Engine.Step(1.0f / 60);
    }
    // Takes 0.1 s in all, 0.05 s of it after the release, which counts towards the times checked
    // after it.
    void Tap(Vec2 point)
    {
        Input::FeedPress(point);
        Wait(0.05);
        Input::FeedRelease(point);
        Wait(0.05);
    }
    static const Label& LabelOf(PopupBase& toast, const char* name)
    {
        return Layout::Search(toast.GetNode(), name).at(0)->Get<Label>();
    }

    // Reads the colour of the first glyph as laid out, so it covers what is drawn and not just
    // what was set.
    static Color ChangeColor() { return LabelOf(PowerToastMgr::Instance(), "Change").Laid().Glyphs().at(0)._Color; }

    Engine _Engine;
};

TEST_F(SharedScreens, APowerToastStaysTwoSecondsAfterTheLastChange)
{
    PowerToastMgr& toast = PowerToastMgr::Instance();
    toast.Show(1000, 0);
    EXPECT_EQ(LabelOf(toast, "Change").Text(), "(0)");
    EXPECT_EQ(ChangeColor(), Palette::Alert) << "no change is no rise";
    Wait(1.5);
    toast.Show(1500, 500);
    EXPECT_EQ(LabelOf(toast, "Change").Text(), "(+500)");
    EXPECT_EQ(ChangeColor(), Palette::Buy);
    // By now 3.4 s have gone since the first change but 1.9 s since the second, so the toast is
    // open only if the second started the time again.
    Wait(1.9);
    EXPECT_TRUE(toast.IsOpen());
    Wait(0.5);
    EXPECT_FALSE(toast.isActive());
    // The sign comes with the number here, and the earlier +500 is not added in.
    toast.Show(900, -600);
    EXPECT_EQ(LabelOf(toast, "Change").Text(), "(-600)");
}

TEST_F(SharedScreens, ANewToastReplacesTheOneShownAndStartsItsTimeAfresh)
{
    ToastMgr& toast = ToastMgr::Instance();
    toast.Show("first");
    Wait(1.5);
    toast.Show("second");
    EXPECT_EQ(LabelOf(toast, "Message").Text(), "second");
    Wait(1.9);
    EXPECT_TRUE(toast.IsOpen());
    Wait(0.5);
    EXPECT_FALSE(toast.isActive());

    // A long message is given longer to be read in, though not for ever.
    std::string words;
    for (int word = 0; word < 12; ++word)
        words += "message ";
    toast.Show(words);
    // The longer stay is tested with a message that really wraps; on one line the checks below
    // would mean nothing.
    ASSERT_GT(LabelOf(toast, "Message").Laid().LineCount(), 1);
    // Past the usual stay by 0.9 s the toast must still be open, and one more stay later it must
    // be gone.
    Wait(Toast::Stay + 0.9);
    EXPECT_TRUE(toast.IsOpen());
    Wait(Toast::Stay);
    EXPECT_FALSE(toast.isActive());
}

TEST_F(SharedScreens, ASecondDialogReplacesTheFirstAndAnAnswerCountsOnce)
{
    std::vector<std::string> answers;
    // Each action keeps its own copy of the word, as it runs long after this call has returned.
    const auto answer = [&](std::string word) { return [&answers, word] { answers.push_back(word); }; };
    TwoButtonMgr& dialog = TwoButtonMgr::Instance();
    dialog.Show({"Guidance", "first", "Cancel", "OK", answer("first no"), answer("first yes")});
    Wait(0.1);
    // The first question is replaced without an answer: neither its "no" nor its "yes" action may
    // run.
    dialog.Show({"Guidance", "second", "Cancel", "OK", answer("second no"), answer("second yes")});
    Wait(0.5);
    // The position is taken before the first tap, so that the second tap hits the same spot while
    // the dialog is closing.
    const Vec2 accept = Layout::Search(dialog.GetNode(), "Accept").at(0)->ScreenPosition();
    Tap(accept);
    Tap(accept);
    Wait(0.5);
    EXPECT_FALSE(dialog.isActive());
    EXPECT_THAT(answers, testing::ElementsAre("second yes"));
}

TEST_F(SharedScreens, TheBusyOverlayBlocksThoughInvisibleAndOneHideEndsIt)
{
    int answers = 0;
    TwoButtonMgr::Instance().Show({"Guidance", "asked", "Cancel", "OK", {}, [&] { ++answers; }});
    WaitingMgr& busy = WaitingMgr::Instance();
    busy.Show(false);
    // Two shows in a row are ended by the single Hide below, so they are not counted against each
    // other. The second asks for the clear form, and its indicator must be off.
    busy.Show(true);
    Wait(0.5);
    const Vec2 accept = Layout::Search(TwoButtonMgr::Instance().GetNode(), "Accept").at(0)->ScreenPosition();
    EXPECT_FALSE(Layout::Search(busy.GetNode(), "Indicator").at(0)->IsActive()) << "the clear form shows no indicator";
    // The tap falls on the dialog's Accept button but must be held back by the overlay, although
    // nothing of it can be seen.
    Tap(accept);
    EXPECT_EQ(answers, 0);
    busy.Hide();
    Wait(0.5);
    Tap(accept);
    EXPECT_EQ(answers, 1);
}

TEST_F(SharedScreens, OnlyTheFrontDialogShowsAndAToastStandsClearOfItUntilItGoes)
{
    TwoButtonMgr& question = TwoButtonMgr::Instance();
    question.Show({"Guidance", "asked", "Cancel", "OK", {}, {}});
    Wait(0.3);
    ToastMgr& toast = ToastMgr::Instance();
    toast.Show("a note");
    Wait(0.3);
    const Node& pill = *Layout::Search(toast.GetNode(), "Pill").at(0);
    const Node& paper = *question.Paper();
    const float paperFoot = paper.WorldPosition().y - paper.Size().y / 2;
    const float pillTop = pill.WorldPosition().y + pill.Size().y / 2;
    // Under the paper, where it reads as said by the dialog, it keeps off the frame's rim, which hangs below it.
    EXPECT_GE(paperFoot - pillTop, 20) << "the toast is not under the dialog, clear of its frame";
    EXPECT_TRUE(toast.IsOpen());

    OneButtonMgr& message = OneButtonMgr::Instance();
    message.Show({"Guidance", "told", "OK", "", {}, {}});
    Wait(0.3);
    EXPECT_EQ(PopupMgr::FrontSheet(), &message);
    // The question is hidden by its alpha and not closed, which is why it is still open and can
    // come back once the message goes.
    EXPECT_EQ(question.GetNode().Alpha(), 0) << "two dialogs show at once";
    EXPECT_EQ(message.GetNode().Alpha(), 1);
    EXPECT_FALSE(toast.isActive()) << "the toast outlives the dialog that it was raised over";

    // The one button of this dialog is the node named "Cancel", whatever its label says.
    Tap(Layout::Search(message.GetNode(), "Cancel").at(0)->ScreenPosition());
    Wait(0.3);
    EXPECT_FALSE(message.isActive());
    EXPECT_TRUE(question.IsOpen());
    EXPECT_EQ(question.GetNode().Alpha(), 1) << "the dialog behind does not come back";
}

TEST_F(SharedScreens, AToastOverATallDialogStandsOnItsFootClearOfItsButtons)
{
    std::string text;
    for (int line = 0; line < 24; ++line)
        text += "A line of a long question that fills the dialog.\n";
    TwoButtonMgr& question = TwoButtonMgr::Instance();
    question.Show({"Guidance", text, "Cancel", "OK", {}, {}});
    Wait(0.3);
    ToastMgr& toast = ToastMgr::Instance();
    toast.Show("a note");
    Wait(0.3);
    const auto box = [](const Node& node) { return Rect::Around(node.WorldPosition(), node.Size()); };
    const Rect pill = box(*Layout::Search(toast.GetNode(), "Pill").at(0));
    const Rect sheet = box(*question.Paper());
    // Makes sure that the case is the one meant: a pill placed 20 under the sheet would reach
    // below the lowest 134 units of the screen's height. Only then does the toast have to stand on
    // the paper.
    ASSERT_LT(sheet._Min.y - 20 - pill.Height(), -ScreenHeight / 2 + 134) << "the dialog leaves room under it";
    EXPECT_TRUE(sheet.Contains(pill)) << "the toast is not on the dialog's paper";
    EXPECT_LT(pill._Max.y, sheet.Centre().y) << "the toast is not on the paper's lower part";
    for (const char* name : {"Accept", "Cancel"})
        EXPECT_FALSE(pill.Overlaps(box(*Layout::Search(question.GetNode(), name).at(0)))) << name;
}

TEST_F(SharedScreens, APowerToastBesideADialogKeepsClearOfWhatTheStageKeepsClear)
{
    TwoButtonMgr& question = TwoButtonMgr::Instance();
    question.Show({"Guidance", "asked", "Cancel", "OK", {}, {}});
    Wait(0.3);
    PowerToastMgr& power = PowerToastMgr::Instance();
    const Node& pill = *Layout::Search(power.GetNode(), "Pill").at(0);
    // A first showing settles where the power stands with nothing in its way but the dialog; the
    // plate is then put on that very spot.
    power.Show(1000, 10);
    Wait(0.1);
    const auto box = [](const Node& node) { return Rect::Around(node.WorldPosition(), node.Size()); };
    // A plate of the stage right where the power stood: it moves aside.
    Node& plate = _Engine.Persistent().AddChild("Plate");
    plate.SetSize({600, 100});
    plate.SetPosition(pill.WorldPosition());
    ToastMgr::KeepClear(plate);
    // The place is looked for again with this showing, after the plate has been named as one to
    // keep clear.
    power.Show(1010, 10);
    Wait(0.1);
    EXPECT_FALSE(box(pill).Overlaps(box(plate))) << "the power covers a plate that the stage keeps clear";
    const Node& paper = *question.Paper();
    const Rect sheet = box(paper);
    // Either side of the dialog will do, with more than 40 units above the sheet or more than 15
    // below it.
    EXPECT_TRUE(box(pill)._Min.y > sheet._Max.y + 40 || box(pill)._Max.y < sheet._Min.y - 15)
        << "the power covers the dialog";
}

TEST_F(SharedScreens, APowerToastThatADialogLeavesNoRoomWaitsUnseenAndThenShowsForItsWholeTime)
{
    std::string text;
    for (int line = 0; line < 30; ++line)
        text += "A line of a long question that fills the dialog.\n";
    TwoButtonMgr& question = TwoButtonMgr::Instance();
    question.Show({"Guidance", text, "Cancel", "OK", {}, {}});
    Wait(0.3);
    PowerToastMgr& power = PowerToastMgr::Instance();
    power.Show(1000, 10);
    // Longer than the two seconds a power toast stays, so it is still active only if its time does
    // not run while it is unseen.
    Wait(3);
    EXPECT_TRUE(power.isActive()) << "the change is lost while the dialog is open";
    EXPECT_EQ(power.GetNode().Alpha(), 0) << "the power lies over the dialog or its rim";
    Tap(Layout::Search(question.GetNode(), "Cancel").at(0)->ScreenPosition());
    Wait(0.5);
    EXPECT_EQ(power.GetNode().Alpha(), 1);
    // About 1.75 s have now passed since the button was let go, short of the two seconds; the next
    // wait brings it to 2.75 s.
    Wait(1.2);
    EXPECT_TRUE(power.isActive()) << "it does not show for its whole time";
    Wait(1);
    EXPECT_FALSE(power.isActive());
}

TEST_F(SharedScreens, TheGuidesNoticeStandsCentredOverTheWaterUnlessItWouldHideWhatTheStageKeepsClear)
{
    GuideToastMgr& guide = GuideToastMgr::Instance();
    ToastMgr& toast = ToastMgr::Instance();
    const Node& notice = *Layout::Search(guide.GetNode(), "Plate").at(0);
    const Node& pill = *Layout::Search(toast.GetNode(), "Pill").at(0);
    const auto box = [](const Node& node) { return Rect::Around(node.WorldPosition(), node.Size()); };
    guide.Show("Now open: the guardian");
    toast.Show("Not enough gold");
    Wait(0.5);
    EXPECT_NEAR(notice.WorldPosition().x, 0, 1);
    EXPECT_NEAR(pill.WorldPosition().x, 0, 1) << "a message under the notice shares its centre line";
    EXPECT_LT(box(pill)._Max.y, box(notice)._Min.y);
    // A fish on the line under the notice's right end: it stands clear of it, and the message under it follows.
    Node& fish = _Engine.Persistent().AddChild("Fish");
    fish.SetSize({100, 100});
    // The fish is 100 wide and its centre is 120 to the right of the notice's, so it covers x from
    // 70 to 170 on the notice's own line.
    fish.SetPosition(notice.WorldPosition() + Vec2(120, 0));
    ToastMgr::KeepClear(fish);
    // Both are shown again, the notice first, so that the message can line up with the notice's
    // new place.
    guide.Show("Now open: the guardian");
    toast.Show("Not enough gold");
    Wait(0.5);
    EXPECT_FALSE(box(notice).Overlaps(box(fish)));
    EXPECT_FALSE(box(pill).Overlaps(box(notice)));
    EXPECT_NEAR(pill.WorldPosition().x, notice.WorldPosition().x, 1);
}

} // namespace
} // namespace wl
