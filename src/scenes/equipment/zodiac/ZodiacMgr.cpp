#include "scenes/equipment/zodiac/ZodiacMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(ZodiacMgr);
WL_ELEMENT(ZodiacFilterMgr);

void ZodiacMgr::Click_Close()
{
    Notice::ShowWaiting(true);
    Close(true, MoveState);
}

void ZodiacMgr::MoveState()
{
    Player::SetNext(Player::GetChapterNow(), Player::GetStageNow(), false);
    StageUIMgr::Instance().SetGameState(GameState::Stage);
}

} // namespace wl
