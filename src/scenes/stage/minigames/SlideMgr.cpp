/*
 * Shows an arrow at a random place and compares its direction with the player's swipe. `_Way` has
 * a value only while an arrow is up, and `Update` judges nothing without it. A right swipe
 * completes a task and, unless it was the last, invokes `ShowNode` again after a pause; a wrong
 * one fails the mission.
 */
#include "scenes/stage/minigames/SlideMgr.h"

#include "engine/Random.h"
#include "engine/input/Input.h"
#include "model/stage/MiniGameRules.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/SimpleAnimation.h"
#include "scenes/stage/boss/BossFightMgr.h"

#include <array>

namespace wl {

WL_ELEMENT(SlideMgr);

namespace {

/// A boss asks for the first so many.
constexpr std::array WayList{0, 90, 180, 270, 45, 135, 225, 315};
constexpr Rect ArrowArea{{-220, -700}, {221, -360}};
constexpr float SlideSeconds = 2;

} // namespace

void SlideMgr::Bind(Layout& layout)
{
    _Arrow = layout["Arrow"];
    _SimpleAnimation = layout["Arrow"];
    _Pop = layout["Pop"];
    _ParticleSystem = layout["Trail"];
}

void SlideMgr::SetMission()
{
    // A finger still held from before is measured from here, not from its old press.
    _Press = Input::Position();
    ShowNode();
}

void SlideMgr::ShowNode()
{
    // The upper bound is left out: a boss with 4 directions draws an index from 0 to 3, so none of
    // the diagonals.
    _Way = WayList.at(Random::Range(0, Boss::GetDiffilculty(BossFightMgr::GetBossKey(), Boss::SlideDirections)));
    _Arrow->SetPosition(
        {Random::Range(ArrowArea._Min.x, ArrowArea._Max.x), Random::Range(ArrowArea._Min.y, ArrowArea._Max.y)});
    _Arrow->SetRotation(static_cast<float>(*_Way));
    _Arrow->SetActive(true);
    _SimpleAnimation->Play();
    _Pop->Restart();
    StartTimeLimit(SlideSeconds);
}

void SlideMgr::HideNode()
{
    StopTimeLimit();
    _Way.reset();
    _SimpleAnimation->Stop();
    _Arrow->SetActive(false);
}

void SlideMgr::Update()
{
    if (_Way && Input::WentDown()) {
        _ParticleSystem->Play();
        _Press = Input::Position();
    }
    if (Input::IsDown()) {
        _ParticleSystem->GetNode().SetWorldPosition(Input::Position());
        if (_Way)
            CheckNode();
    }
    if (Input::WentUp())
        _ParticleSystem->Stop();
}

void SlideMgr::CheckNode()
{
    const std::optional<int> swipe = MiniGameRules::ReadSwipe(_Press, Input::Position());
    // Too short to judge yet, so the next frame with the finger down asks again.
    if (!swipe)
        return;
    ResourceMgr::PlayFX("Slide");
    if (swipe == _Way)
        SuccessMission();
    else
        FailMission();
}

void SlideMgr::SuccessMission()
{
    // Resets `_Way` first, so that a finger still moving is not judged during the pause, and stops
    // this arrow's time limit.
    HideNode();
    CreateEffect("TimingSuccessEffect", _Arrow->Position());
    CompleteTask();
    // After the last task the mission has ended and its invokes are cancelled; an arrow invoked
    // now would appear between two missions.
    if (IsMissionRunning())
        Invoke("ShowNode", RandomPause(), [this] { ShowNode(); });
}

void SlideMgr::ShowFailure()
{
    CreateEffect("SlideFailEffect", _Arrow->Position());
}

void SlideMgr::ClearMission()
{
    HideNode();
}

} // namespace wl
