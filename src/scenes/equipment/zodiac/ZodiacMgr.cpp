/*
 * Fills the slots of the stage's zodiac view before it opens, and leads back to the stage when it
 * closes. Closing first puts up the waiting notice, then hands Close the MoveState callback, which
 * sets the current chapter and stage as next and switches the game state.
 */
#include "scenes/equipment/zodiac/ZodiacMgr.h"

#include "model/core/Player.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/zodiac/ZodiacCells.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(ZodiacMgr);
WL_ELEMENT(ZodiacFilterMgr);

void ZodiacMgr::Bind(Layout& layout)
{
    _Worn = layout.All("Kind", "Worn");
    _Marks = layout.All("Kind", "Mark");
}

void ZodiacMgr::Show()
{
    for (int slot = 0; slot < Player::ZodiacSlotCnt; ++slot) {
        const int id = Player::GetZodiacSlot(slot);
        _Worn.at(slot)->SetOrHide(id);
        // The opposite of the test in SetOrHide, so a slot shows either its piece or its mark.
        _Marks.at(slot)->SetActive(id <= 0);
    }
    Open();
}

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
