/*
 * Frames a boss fight with two dialogues. The end of the first one sets the scene and plays the
 * boss intro, after which casting starts; SetScreen shows the captive and starts the fight.
 * Landing the boss wins the rescue and opens the second dialogue, whose end presents the colleague
 * in a popup.
 */
#include "scenes/modes/boss/RescueMgr.h"

#include "model/core/Player.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/modes/Trials.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/modes/boss/RescuePopupMgr.h"
#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/story/DialogueMgr.h"

namespace wl {

WL_ELEMENT(RescueMgr);
WL_ELEMENT(RescueUIMgr);

namespace {

constexpr std::string_view Music = "music_rescuescene";
/// The first rescue is part of the tutorial, and has no way out.
constexpr std::string_view FirstBoss = "101001";

// The colleague follows from the chapter and is looked up anew at each use, by the manager and the
// screen alike. The player's chapter must therefore stay the same until the popup is shown.
int GetColleague()
{
    return ColleagueType::GetColleague(Player::GetChapterNow());
}

} // namespace

void RescueMgr::LandingEnd()
{
    _UnitFish->MarkCaught();
    StopFishing();
    TopMgr::Instance().SetTitle(TopMgr::Success);
    // WinRescue runs while the arguments are evaluated, so before the dialogue opens, and its
    // result chooses the dialogue. The popup that follows reads the transcendence after the win.
    DialogueMgr::Instance().Show(Trials::WinRescue(GetColleague()), [this] { DialogueEnd(); });
}

void RescueMgr::DialogueEnd()
{
    ResourceMgr::PlayBGM(Music);
    RescuePopupMgr::Instance().Show(GetColleague());
}

void RescueUIMgr::Bind(Layout& layout)
{
    _Out = layout["Out"];
    _Captive = layout["Captive"];
}

void RescueUIMgr::Start()
{
    Notice::HideWaiting();
    _Out->SetActive(BossFightMgr::GetBossKey() != FirstBoss);
    // The numbers off the fish make way for the trapped cat as they do for the player's own.
    if (EffectMgr* effects = EffectMgr::Find())
        effects->KeepClear(_Captive->GetNode());
    const int dialogue = ColleagueType::GetStartDialogue(GetColleague(), Trials::GetRescueKind(GetColleague()));
    DialogueMgr::Instance().Show(dialogue, [this] { DialogueEnd(); });
}

void RescueUIMgr::DialogueEnd()
{
    ResourceMgr::PlayBGM(Music);
    // Brings back what Start hid for the length of the dialogue.
    Notice::ShowWaiting(true);
    SetScene();
    // The intro ends later than this call, so WhileAlive ties its callback to the life of this
    // screen.
    AnimationMgr::Instance().Show(AnimationMgr::BossIntro, WhileAlive(*this, [this] { AutoCasting(); }));
    SlideIn();
}

void RescueUIMgr::SetScreen()
{
    const int colleague = GetColleague();
    _Title->SetText(CSVMgr::GetString("Rescue_Title",
                                      ColleagueMain::GetName(colleague, ColleagueType::GetTranscendence(colleague))));
    // The picture's key is built from the colleague's number: 3 gives "3_trapped".
    _Captive->SetPicture(ResourceMgr::GetTexture("Colleague", fmt::format("{}_trapped", colleague)));
    StartFight(GetTimeLimit());
}

} // namespace wl
