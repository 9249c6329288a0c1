#include "scenes/stage/run/RunMgr.h"

#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

void RunMgr::Finish()
{
    _Finished = true;
    SetIdle();
    UnitCat::Instance().SetStop();
}

void RunMgr::SetLanding()
{
    if (_FishingState == FishingState::Fighting)
        FishingMgr::SetLanding();
}

void RunMgr::SetFail()
{
    if (HasEnded())
        return;
    _FishingState = FishingState::Fail;
    RunScreen::Instance().Hide();
    TopMgr::Instance().SetTitle(TopMgr::Failure);
    UnitCat::Instance().SetFail();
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
