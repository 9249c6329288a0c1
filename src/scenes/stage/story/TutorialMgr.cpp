#include "scenes/stage/story/TutorialMgr.h"

#include "engine/input/Input.h"
#include "model/core/Player.h"
#include "model/online/OrvekMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/online/NameMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"
#include "scenes/stage/starmaking/StarMakeTutoMgr.h"
#include "scenes/stage/story/DialogueMgr.h"

namespace wl {
namespace {

constexpr const char* IntroName = "Intro";

/// The steps that tell the story play the dialogue whose key is one more than their number.
enum class IntroStep { Opening, Starless, Lighthouse, Pantry, StarMaking, Shining, Nickname };

/// The step to perform now. The counter moves on first, since a step may call for the next.
template <class Step>
Step TakeStep(const char* tutorial)
{
    const int step = Player::GetTuto(tutorial);
    Player::SetTuto(tutorial);
    return static_cast<Step>(step);
}

} // namespace

WL_ELEMENT(TutorialMgr);

void TutorialMgr::Bind(Layout& layout)
{
    _Obj = {layout["Info"], layout["Holder"], layout["Finger"]};
    _Label = layout["Note"];
    _InfoEntrance = layout["Entrance"];
    layout.OnClick("Info", &TutorialMgr::ResetInfo);
}

void TutorialMgr::Awake()
{
    OrvekMgr::_OnRestored.Connect(*this, &TutorialMgr::CheckIntro);
    // The back key would close the screen that a step points into.
    Input::InterceptBack(*_Obj.Holder, [this] { ResetInfo(); });
}

void TutorialMgr::SetInfo(Action action, std::string_view key)
{
    _Label->SetKey(key);
    _Action.Info = std::move(action);
    _Obj.Info->SetActive(true);
    _InfoEntrance->Restart();
}

void TutorialMgr::ResetInfo()
{
    if (!_Action.Info)
        return;
    _Obj.Info->SetActive(false);
    std::exchange(_Action.Info, {})();
}

void TutorialMgr::PointAt(Node& widget, Vec2 offset, Action action)
{
    _Lifted.emplace(widget, *_Obj.Holder);
    _Obj.Finger->SetPosition(widget.ScreenPosition() + offset);
    _Obj.Finger->SetActive(true);
    _Action.Target = std::move(action);
}

void TutorialMgr::PutBack()
{
    _Lifted.reset();
    _Obj.Finger->SetActive(false);
}

void TutorialMgr::Advance()
{
    if (TutorialMgr* tutorial = Find(); tutorial && tutorial->isTuto())
        tutorial->ResetAction();
}

void TutorialMgr::ResetAction()
{
    if (const Action target = std::exchange(_Action.Target, {}))
        target();
}

void TutorialMgr::CheckIntro()
{
    if (Player::CheckTuto(IntroName))
        return StageUIMgr::Instance().IntroEnd();
    Player::AddTuto(IntroName, ToInt(IntroStep::Opening));
    Intro();
}

void TutorialMgr::Intro()
{
    const auto step = TakeStep<IntroStep>(IntroName);
    const int dialogue = ToInt(step) + 1;
    const Action next = WhileAlive(*this, [this] { Intro(); });
    switch (step) {
    case IntroStep::Opening:
        Notice::HideWaiting();
        Notice::HideLoading();
        [[fallthrough]];
    case IntroStep::Starless:
    case IntroStep::Lighthouse:
    case IntroStep::Pantry:
    case IntroStep::Shining: return DialogueMgr::Instance().Show(dialogue, next);
    case IntroStep::StarMaking:
        AnimationMgr::Instance().Show(AnimationMgr::Uncover);
        StarMakeTutoMgr::Instance().Show();
        return DialogueMgr::Instance().Show(dialogue);
    case IntroStep::Nickname: return NameMgr::Instance().Show(next);
    default: return EndIntro();
    }
}

void TutorialMgr::EndIntro()
{
    ResourceMgr::PlayBGM("music_stagescene");
    Notice::ShowWaiting(true);
    StageUIMgr::Instance().IntroEnd();
    Player::UpdateTuto(IntroName);
}

} // namespace wl
