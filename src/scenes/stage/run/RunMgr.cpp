/*
 * Ends a run either way: `Finish` sets the flag that `HasEnded` reads and halts the cat, while a
 * failure takes the screen down before the fish escapes, and `FailEnd` then goes back to the
 * stage.
 */
#include "scenes/stage/run/RunMgr.h"

#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

void RunMgr::Finish()
{
    _Finished = true;
    SetIdle();
    StopFishing();
}

void RunMgr::SetFail()
{
    RunScreen::Instance().Hide();
    TopMgr::Instance().SetTitle(TopMgr::Failure);
    _UnitFish->Escape();
}

void RunMgr::FailEnd()
{
    RunScreen::Instance().ReturnToStage();
}

void RunMgr::TimeStop(double seconds)
{
    RunScreen::Instance().TimeStop(seconds);
}

} // namespace wl
