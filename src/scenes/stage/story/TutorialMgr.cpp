#include "scenes/stage/story/TutorialMgr.h"

#include "engine/input/Input.h"
#include "model/core/Guide.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/growth/ColleagueType.h"
#include "model/online/OrvekMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/growth/colleague/ColleagueMgr.h"
#include "scenes/growth/skills/ColleagueSkillMgr.h"
#include "scenes/online/NameMgr.h"
#include "scenes/stage/bars/BottomMgr.h"
#include "scenes/stage/screen/StageTabBar.h"
#include "scenes/stage/screen/StageUIMgr.h"
#include "scenes/stage/starmaking/StarMakeTutoMgr.h"
#include "scenes/stage/story/DialogueMgr.h"

namespace wl {
namespace {

constexpr const char* IntroName = "Intro";
constexpr const char* RescueName = "Rescue";
constexpr const char* SkillName = "Skill";

constexpr int FirstColleague = ColleagueType::Fire;
/// The time that the skill screen is given to open or close.
constexpr double ScreenSeconds = 0.3;
const Vec2 BelowWidget{0, -50};
/// The rescue button of a colleague's row is reached from below, with the arm hanging straight down into the gap
/// under the row, so that the paw hides neither the button's word nor the rows beside it.
const Vec2 BelowRescueButton{78, -102};
constexpr float ArmDown = -35;
/// A tab of the bar at the window's foot is reached from above, the paw hanging down onto its picture, so that it
/// hides neither the tab's word nor the tab beside it.
const Vec2 AboveTab{0, 8};
constexpr float ArmFromAbove = 165;
/// A dialog's close button, in its top corner, is reached from its side along the dialog's top edge, so that the paw
/// hides nothing of the dialog's first row.
const Vec2 BesideCloseButton{-2, -30};
constexpr float ArmAlongTop = 40;

/// The steps that tell the story play the dialogue whose key is one more than their number.
enum class IntroStep { Opening, Starless, Lighthouse, Pantry, StarMaking, Shining, Nickname };
enum class RescueStep { Note, Tab, Colleague, Leave, End };
enum class SkillStep { Note, Plus, Opening, Pick, Equip, Close, Closing, AutoNote, Auto };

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
    _Obj = {layout["Info"], layout["Holder"], layout["Glow"], layout["Finger"]};
    _Paw = layout["Finger/Paw"];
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

void TutorialMgr::PointAt(Node& widget, Vec2 offset, Action action, float turn)
{
    _Lifted.emplace(widget, *_Obj.Holder);
    const Vec2 place = widget.ScreenPosition();
    _Obj.Glow->SetPosition(place);
    _Obj.Glow->SetActive(true);
    _Obj.Finger->SetPosition(place + offset);
    // The paw reaches in from the middle of the screen, so that it is not cut at the edge.
    _Obj.Finger->SetScale({place.x > 0 ? -1 : 1, 1});
    _Paw->SetRotation(turn);
    _Obj.Finger->SetActive(true);
    _Action.Target = std::move(action);
}

void TutorialMgr::PutBack()
{
    _Lifted.reset();
    _Obj.Glow->SetActive(false);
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

Routine TutorialMgr::Begin(Action next, std::string_view note)
{
    // What opened with the stage, such as the attendance sheet, would lie between the widgets that the steps point at.
    const auto isStageClear = [] {
        return PopupMgr::PopupCnt() == 0 && PopupMgr::IsTurnOver() && !StageUIMgr::Instance().IsMoving();
    };
    if (!isStageClear())
        co_await Until(isStageClear);
    StageTabBar::Instance().CloseTab();
    Open();
    SetInfo(std::move(next), note);
}

void TutorialMgr::CheckRescue()
{
    if (Player::CheckTuto(RescueName))
        return;
    Player::AddTuto(RescueName, ToInt(ColleagueType::IsRecruited(FirstColleague) ? RescueStep::End : RescueStep::Note));
    Rescue();
}

void TutorialMgr::Rescue()
{
    const Action next = [this] { Rescue(); };
    PutBack();
    switch (TakeStep<RescueStep>(RescueName)) {
    case RescueStep::Note: StartRoutine(Begin(next, "Tutorial_Rescue")); break;
    case RescueStep::Tab:
        PointAt(StageTabBar::Instance().GetButton(StageTab::Friend), AboveTab, next, ArmFromAbove);
        break;
    case RescueStep::Colleague:
        PointAt(ColleagueMgr::Instance().GetRow(FirstColleague), BelowRescueButton, next, ArmDown);
        break;
    case RescueStep::Leave: Close(); break;
    default: EndRescue();
    }
}

void TutorialMgr::EndRescue()
{
    Close(false);
    Player::UpdateTuto(RescueName);
    CheckSkill();
}

void TutorialMgr::CheckSkill()
{
    // After a lost rescue there is no skill to point at yet.
    if (!Player::CheckTuto(RescueName) || Player::CheckTuto(SkillName) || !ColleagueType::IsRecruited(FirstColleague))
        return Guide::CheckPointer(0);
    if (!PrefsMgr::GetSkillHide())
        return BottomMgr::Instance().Click_Hide(); // The bar asks again once it has slid.
    Player::AddTuto(SkillName, ToInt(SkillStep::Note));
    Skill();
}

void TutorialMgr::Skill()
{
    const Action next = [this] { Skill(); };
    const ColleagueSkillMgr& skills = ColleagueSkillMgr::Instance();
    PutBack();
    switch (TakeStep<SkillStep>(SkillName)) {
    case SkillStep::Note: StartRoutine(Begin(next, "Tutorial_Skill")); break;
    case SkillStep::Plus: PointAt(BottomMgr::Instance().GetPlusButton(), BelowWidget, next); break;
    case SkillStep::Opening:
    case SkillStep::Closing:
        CancelInvoke(SkillName);
        Invoke(SkillName, ScreenSeconds, next);
        break;
    case SkillStep::Pick: PointAt(skills.GetSkillTransform(0, 0), BelowWidget, next); break;
    case SkillStep::Equip: PointAt(skills.GetEquipButton(), BelowWidget, next); break;
    case SkillStep::Close: PointAt(skills.GetCloseButton(), BesideCloseButton, next, ArmAlongTop); break;
    case SkillStep::AutoNote: SetInfo(next, "Tutorial_Skill_Auto"); break;
    case SkillStep::Auto: PointAt(BottomMgr::Instance().GetAutoButton(), BelowWidget, next); break;
    default: EndSkill();
    }
}

void TutorialMgr::EndSkill()
{
    Close();
    Player::UpdateTuto(SkillName);
    Guide::CheckPointer(0);
}

} // namespace wl
