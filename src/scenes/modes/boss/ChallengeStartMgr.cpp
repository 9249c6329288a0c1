/*
 * Plays a short intro as a coroutine. Show sets the tier's picture, starts the routine and opens
 * the popup; the routine then reveals the flash, the medal and the mission in turn, closes the
 * popup and runs the caller's action.
 */
#include "scenes/modes/boss/ChallengeStartMgr.h"

#include "model/growth/Tier.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(ChallengeStartMgr);

namespace {

constexpr double Beat = 0.15;
constexpr double FlashSeconds = 0.1;
constexpr double HoldSeconds = 1;

} // namespace

void ChallengeStartMgr::Bind(Layout& layout)
{
    _Flash = layout["Flash"];
    _Medal = layout["Medal"];
    _Mission = layout["Mission"];
    _Texture = layout["Picture"];
}

void ChallengeStartMgr::Show(int tier, Action action)
{
    _Texture->SetPicture(Tier::GetTexture(tier));
    StartRoutine(Intro(std::move(action)));
    Open();
}

// The flash comes at 0.15 s, the medal at 0.25 s, the mission at 0.4 s and the close at 1.4 s. The
// action is taken by value, so that the coroutine owns it across the waits.
Routine ChallengeStartMgr::Intro(Action action)
{
    co_await Seconds(Beat);
    _Flash->SetActive(true);
    co_await Seconds(FlashSeconds);
    _Medal->SetActive(true);
    _Flash->SetActive(false);
    co_await Seconds(Beat);
    _Mission->SetActive(true);
    co_await Seconds(HoldSeconds);
    Close();
    action();
}

} // namespace wl
