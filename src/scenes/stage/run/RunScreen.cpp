/*
 * Carries a run's screen from slide-in to scene change. While `_Start` is set, the frame update
 * ticks the clock and redraws it, until the time is out or the run ends. Leaving goes through
 * `SetGameState`, which plays the opening slide backwards; one tween callback serves both
 * directions, and at the end of the way back it makes the next chapter and stage current and loads
 * the stage scene.
 */
#include "scenes/stage/run/RunScreen.h"

#include "engine/layout/Attributes.h"
#include "model/core/Player.h"
#include "model/stage/Boss.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/run/RunMgr.h"

namespace wl {

void RunScreen::BeforeBind(Attributes& attributes, Layout& layout)
{
    PopupBase::BeforeBind(attributes, layout);
    attributes.Read("timeColor", _TimeColor);
    attributes.Read("lowTimeColor", _LowTimeColor);
    _Title = layout["Title"];
    _TimeBar = layout["TimeBar"];
    _TimeLeft = layout.Optional("TimeLeft");
    _TweenPosition = layout["Slide"];
    _TweenPosition->_OnFinished = [this](Tween& tween) { TweenEnd(tween); };
    layout.OnClick("Out", &RunScreen::Click_Out);
}

void RunScreen::SetScene()
{
    FishingMgr::Instance().SetBackground();
    UnitCat::Instance().Init();
}

void RunScreen::SlideIn()
{
    _TweenPosition->PlayForward();
}

void RunScreen::ShowTitleCard()
{
    AnimationMgr::Instance().SetLabel(Player::GetChapterNow());
    // The cast waits for the card to end, and `WhileAlive` ties the callback to this screen, which
    // it captures.
    AnimationMgr::Instance().Show(AnimationMgr::TitleCard, WhileAlive(*this, [this] { AutoCasting(); }));
    SlideIn();
}

void RunScreen::AutoCasting()
{
    Notice::HideWaiting();
    FishingMgr::Instance().SetCasting();
}

void RunScreen::Show()
{
    if (HasSkillBar())
        BottomMgr::Instance().Show(true);
    SetScreen();
    Open();
}

void RunScreen::Hide(Action action)
{
    BottomMgr::Instance().Hide();
    StopClock();
    Close(true, std::move(action));
}

void RunScreen::Finish()
{
    BottomMgr::Instance().Hide();
    StopClock();
    RunMgr::Instance().Finish();
}

double RunScreen::GetTimeLimit()
{
    return Boss::GetTime(Stage::GetBossKey(Player::GetChapterNow(), Player::GetStageNow()));
}

void RunScreen::StartClock(double limit)
{
    _Clock.Start(limit);
    _Start = true;
    // Drawn at once, so the bar shows the new limit before the first tick.
    DrawClock();
}

void RunScreen::Update()
{
    if (!_Start)
        return;
    // Tested before the tick, so the clock is drawn in its run-out state for a frame before the
    // run times out.
    if (_Clock.IsOut()) {
        // Stopped before `TimeOut`, so the next frame returns early and the timeout is not raised
        // again.
        StopClock();
        return TimeOut();
    }
    _Clock.Tick();
    DrawClock();
}

void RunScreen::DrawClock()
{
    _TimeBar->SetValue(_Clock.GetShare());
    _TimeBar->SetBarColor(_Clock.IsLow() ? _LowTimeColor : _TimeColor);
    // Fractions are cut off, so 9.8 s left reads 9, and a clock slightly past its end reads 0.
    const int seconds = std::max(static_cast<int>(_Clock.GetSecondsLeft()), 0);
    // The label is laid out anew only when the whole second changes. `_SecondsShown` starts empty,
    // so the first draw sets the text whatever the number.
    if (_TimeLeft && std::exchange(_SecondsShown, seconds) != seconds)
        _TimeLeft->SetText(CSVMgr::GetString("LimitTime", seconds));
}

void RunScreen::TimeOut()
{
    FishingMgr::Instance().FailRun();
    FishingMgr::Instance().QueueDefeatAdvice();
}

void RunScreen::Click_Out()
{
    // After a win the screen is still up under the result, and a tap here must not turn that win
    // into a failure.
    if (RunMgr::Instance().HasEnded())
        return;
    PlayClick();
    FishingMgr::Instance().FailRun();
}

void RunScreen::SetGameState()
{
    Notice::ShowWaiting(true);
    // After a failure `RunMgr::SetFail` has already hidden the screen, so `Hide` runs a second
    // time here and must bear it.
    Hide();
    _TweenPosition->PlayReverse();
}

void RunScreen::ReturnToStage()
{
    // The target has to be set before the slide starts, because `MoveToNext` reads it when the
    // slide ends.
    Player::SetNext(Player::GetPrevChapter(), Player::GetPrevStage(), false);
    SetGameState();
}

void RunScreen::TweenEnd(const Tween& tween)
{
    if (tween.IsForward())
        return SlideInEnd();
    MoveToNext();
    SystemMgr::MoveScene(SceneName::Stage);
}

void RunScreen::MoveToNext()
{
    Player::SetChapterNow(Player::GetNextChapter(), false);
    Player::SetStageNow(Player::GetNextStage(), false);
}

} // namespace wl
