/*
 * Runs the cycle of missions that the games share and leaves the tasks to virtual methods. `Show`
 * stores the host, makes a mark for each task and starts a mission. The game then reports through
 * `CompleteTask` or `FailMission`, and both a win and a loss pass through `EndMission` before the
 * title appears and the next mission is scheduled. `_Host` is set only from `Show` to `Hide`, and
 * the time limit and the results depend on it.
 */
#include "scenes/stage/minigames/MiniGame.h"

#include "engine/Random.h"
#include "engine/layout/LayoutLibrary.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/minigames/DrawingMgr.h"
#include "scenes/stage/minigames/HeartFailEffect.h"
#include "scenes/stage/minigames/MiniGameHost.h"
#include "scenes/stage/minigames/SlideMgr.h"
#include "scenes/stage/minigames/TimingMgr.h"
#include "scenes/stage/minigames/WayMgr.h"

namespace wl {

namespace {

constexpr double PauseAfterWin = 2;
constexpr double PauseAfterLoss = 4;
/// The mark of the task that is due stands out by this much.
constexpr float DueMarkScale = 1.16f;
constexpr float WidestMark = 72;

} // namespace

MiniGame* MiniGame::Of(BossType type)
{
    switch (type) {
    case BossType::way: return WayMgr::Find();
    case BossType::Timing: return TimingMgr::Find();
    case BossType::Slide: return SlideMgr::Find();
    case BossType::Drawing: return DrawingMgr::Find();
    default: return nullptr;
    }
}

// The shared parts are found here, so that a game can use `Bind` for its own parts without calling
// a base version.
void MiniGame::BeforeBind(Attributes& attributes, Layout& layout)
{
    PopupBase::BeforeBind(attributes, layout);
    _Board = layout["Board"];
    _MarkRow = layout["Marks"];
    _MarkPlate = layout["MarkPlate"];
    _Effects = layout["Effects"];
    _Texture = layout["Title"];
    _TweenScale = layout["TitlePop"];
    _TweenAlpha = layout["TitleFade"];
    _Confetti = layout["Confetti"];
}

void MiniGame::Show(MiniGameHost& host)
{
    _Host = &host;
    // Read once for each showing, so that the marks and all its missions agree on the length.
    _Tasks = host.GetMissionLength();
    _MarkRow->DestroyChildren();
    _Marks.clear();
    for (int task = 0; task < _Tasks; ++task)
        _Marks.emplace_back(Instantiate("Boss/Mark", *_MarkRow).Get<Sprite>());
    EffectMgr::Instance().KeepClear(*_MarkPlate);
    EffectMgr::Instance().KeepClear(_Texture->GetNode());
    Open();
    StartMission();
}

void MiniGame::Hide()
{
    // No host means that the game is not shown, so a second call does nothing.
    if (!_Host)
        return;
    // Needs the host still, as it reports the end of the time limit to it. It also cancels a next
    // mission that is waiting.
    EndMission();
    ClearBoard();
    _Host = nullptr;
    Close();
}

void MiniGame::ClearBoard()
{
    ResetTitle();
    // Only the falling tiles go back to the pool; particles under the same node play on.
    for (Node& effect : _Effects->Children())
        if (effect.IsActive() && effect.Find<HeartFailEffect>())
            EffectMgr::Instance().Return(effect);
}

std::vector<Rect> MiniGame::KeepOff(float reach) const
{
    std::vector<Rect> keepOff;
    const UnitCat* cat = UnitCat::Find();
    if (!cat)
        return keepOff;
    // The labels' bounds go from world space into the board's and are then grown by `reach`, so
    // they can be compared with the middle of a task.
    const Affine toBoard = _Board->WorldTransform().Inverse();
    if (cat->Labels().IsActiveInHierarchy())
        keepOff.push_back(toBoard.Bounds(cat->Labels().WorldBounds()).Grown(reach));
    if (cat->IsGoldShown())
        keepOff.push_back(toBoard.Bounds(cat->GoldPlate().WorldBounds()).Grown(reach));
    return keepOff;
}

void MiniGame::StartMission()
{
    _Running = true;
    _Success = 0;
    // The tasks come before the marks, because `WayMgr::GetMark` reads the arrows that
    // `SetMission` has drawn.
    SetMission();
    DrawMarks();
    _MarkPlate->SetActive(true);
}

void MiniGame::EndMission()
{
    _Running = false;
    StopTimeLimit();
    // Drops the game's own pending steps too, such as the slide game's next arrow. Whatever should
    // outlast the mission has to be invoked after this.
    CancelAllInvokes();
    StopAllRoutines();
    ClearMission();
    _MarkPlate->SetActive(false);
}

void MiniGame::ScheduleMission(double delay)
{
    Invoke("SetMission", delay, [this] { StartMission(); });
}

void MiniGame::CompleteTask()
{
    ++_Success;
    DrawMarks();
    if (_Success == _Tasks)
        WinMission();
}

void MiniGame::WinMission()
{
    ResourceMgr::PlayFX("BattleSuccess");
    // Ends the mission before the next one is scheduled, since the other way round it would cancel
    // that one.
    EndMission();
    _Confetti->Play();
    SetTitle("Mark_S105");
    ScheduleMission(PauseAfterWin);
    _Host->MissionWon(_Tasks); // Last, since hiding the game takes back the title and the next mission.
}

void MiniGame::FailMission()
{
    // A key, a release or a timer can still call this after the mission has ended; without the
    // check the loss would be reported twice.
    if (!_Running)
        return;
    ResourceMgr::PlayFX("BattleFailed");
    ShowFailure();
    EndMission();
    SetTitle("Mark_S106");
    // Asked once the title is up, so that a host which hides the game here takes the title away
    // too. On false no mission follows.
    if (_Host->MissionLost())
        ScheduleMission(PauseAfterLoss);
}

void MiniGame::StartTimeLimit(float seconds)
{
    if (!_Host->LimitsTime())
        return;
    _Host->SetMaxTime(seconds);
    Invoke("FailMission", seconds, [this] { FailMission(); });
}

float MiniGame::RandomPause()
{
    return Random::Range(0.5f, 1.0f);
}

// Runs after each arrow of the slide game as well as at a mission's end, so it may find no limit
// to stop.
void MiniGame::StopTimeLimit()
{
    CancelInvoke("FailMission");
    _Host->SetMaxTime(0);
}

std::string MiniGame::GetMark(int task) const
{
    return task < _Success ? "mission_done" : "mission_pending";
}

void MiniGame::DrawMarks()
{
    for (int task = 0; task < _Tasks; ++task) {
        _Marks[task]->SetSprite(GetMark(task));
        // A mark keeps its own size, but a mission of eight stands inside the margins in one row.
        _Marks[task]->SetNaturalSize();
        // Scales both sides alike: a mark of 144 by 100 becomes 72 by 50, and one of 60 by 60
        // stays as it is.
        if (const Vec2 size = _Marks[task]->GetNode().Size(); size.x > WidestMark)
            _Marks[task]->GetNode().SetSize(size * (WidestMark / size.x));
        // Once the last task is done, `_Success` equals `_Tasks` and no mark stands out.
        _Marks[task]->GetNode().SetEmphasis(task == _Success ? DueMarkScale : 1);
    }
}

void MiniGame::SetTitle(std::string_view title)
{
    _Texture->SetPicture(ResourceMgr::GetTexture("Common", std::string(title)));
    _Texture->SetActive(true);
    _TweenScale->Restart();
    _TweenAlpha->Restart();
}

void MiniGame::ResetTitle()
{
    _Texture->SetActive(false);
}

void MiniGame::CreateEffect(std::string_view name, Vec2 position) const
{
    EffectMgr::Instance().PlayParticles(fmt::format("Boss/{}", name), *_Effects, position);
}

void MiniGame::CreateHeartFailEffect(Vec2 position, std::string_view sprite) const
{
    EffectMgr::Instance().Take("Boss/HeartFailEffect", *_Effects, position).Get<HeartFailEffect>().Set(sprite);
}

} // namespace wl
