#include "scenes/stage/run/RunScreen.h"

#include "engine/layout/Attributes.h"
#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/UnitCat.h"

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

void RunScreen::AutoCasting()
{
    Notice::HideWaiting();
    FishingMgr::Instance().SetCasting();
}

void RunScreen::Show()
{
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

void RunScreen::StartClock(double limit)
{
    _Clock.Start(limit);
    _Start = true;
    DrawClock();
}

void RunScreen::Update()
{
    if (!_Start)
        return;
    if (_Clock.IsOut()) {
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
    const int seconds = std::max(static_cast<int>(_Clock.GetSecondsLeft()), 0);
    if (_TimeLeft && std::exchange(_SecondsShown, seconds) != seconds)
        _TimeLeft->SetText(CSVMgr::GetString("LimitTime", seconds));
}

void RunScreen::TimeOut()
{
    FishingMgr::Instance().SetFail();
    FishingMgr::Instance().QueueDefeatAdvice();
}

void RunScreen::Click_Out()
{
    if (FishingMgr::Instance().GetFishingState() == FishingState::Fail)
        return;
    PlayClick();
    FishingMgr::Instance().SetFail();
}

void RunScreen::SetGameState()
{
    Notice::ShowWaiting(true);
    Hide();
    _TweenPosition->PlayReverse();
}

void RunScreen::TweenEnd(const Tween& tween)
{
    if (tween.IsForward())
        return;
    MoveToNext();
    SystemMgr::MoveScene(SceneName::Stage);
}

void RunScreen::MoveToNext()
{
    Player::SetChapterNow(Player::GetNextChapter(), false);
    Player::SetStageNow(Player::GetNextStage(), false);
}

} // namespace wl
