/*
 * Fills one popup from the `BattleGame` entry at the given index and opens it. Its accept button
 * closes it and, in the boss scene, first has `FishingMgr` set casting.
 */
#include "scenes/stage/guides/BattleGuideMgr.h"

#include "model/core/SceneName.h"
#include "model/modes/BattleGame.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

WL_ELEMENT(BattleGuideMgr);

void BattleGuideMgr::Bind(Layout& layout)
{
    _Title = layout["Title"];
    _Explanation = layout["Explanation"];
    _Picture = layout["Picture"];
    layout.OnClick("Accept", &BattleGuideMgr::Click_Close);
}

void BattleGuideMgr::Show(int guide)
{
    SetScreen(guide);
    Open();
}

void BattleGuideMgr::SetScreen(int guide)
{
    // Checked before the list is read: -1 or the list's own size returns here, and `Show` still
    // opens the popup.
    if (guide < 0 || guide >= std::ssize(BattleGame::GetAll()))
        return;
    const BattleGame& game = BattleGame::GetAll()[guide];
    _Title->SetKey(game._Title);
    _Explanation->SetKey(game._Guide);
    _Picture->SetSprite(game._Picture);
}

void BattleGuideMgr::Click_Close()
{
    PlayClick();
    if (SystemMgr::GetScene() == SceneName::Boss)
        FishingMgr::Instance().SetCasting();
    Close();
}

} // namespace wl
