#include "scenes/stage/run/RunMgr.h"

#include "model/core/Player.h"
#include "scenes/stage/bars/TopMgr.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/run/RunScreen.h"

namespace wl {

void RunMgr::SetFail()
{
    if (_FishingState == FishingState::Fail)
        return;
    _FishingState = FishingState::Fail;
    RunScreen::Instance().Hide();
    TopMgr::Instance().SetTitle(TopMgr::Failure);
    UnitCat::Instance().SetFail();
    _UnitFish->Escape();
}

void RunMgr::FailEnd()
{
    Player::SetNext(Player::GetPrevChapter(), Player::GetPrevStage(), false);
    RunScreen::Instance().SetGameState();
}

void RunMgr::TimeStop(double seconds)
{
    RunScreen::Instance().TimeStop(seconds);
}

} // namespace wl
