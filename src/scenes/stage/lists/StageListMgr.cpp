/*
 * Lists the stages of the player's current chapter and moves the player to an open one. `Show`
 * draws the chapter's header and then opens the list, in which each item draws the stage of its
 * own `_Num`, counted from 0. An item asks for the player's stage and the locks anew whenever it
 * is drawn. Its clicks lead on to the stage's info popup or, for a move, to the stage screen.
 */
#include "scenes/stage/lists/StageListMgr.h"

#include "model/core/Player.h"
#include "model/equipment/FishingRod.h"
#include "model/stage/Boss.h"
#include "model/stage/Chapter.h"
#include "model/stage/Fish.h"
#include "model/stage/Stage.h"
#include "model/stage/StageProgress.h"
#include "model/stage/StageYield.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/lists/StageInfoMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(StageListMgr);
WL_ELEMENT(StageListItem);

void StageListMgr::Bind(Layout& layout)
{
    _Name = layout["ChapterName"];
    _Info = layout["ChapterInfo"];
    _Picture = layout["ChapterPicture"];
}

void StageListMgr::Show()
{
    SetScreen();
    Open([this] { ScrollSet(0, Stage::GetCnt(), true); });
}

void StageListMgr::SetScreen()
{
    const int chapter = Player::GetChapterNow();
    _Name->SetText(CSVMgr::GetString("Chapter_Titled", chapter, Chapter::GetName(chapter)));
    _Info->SetText(Chapter::GetInfo(chapter));
    _Picture->SetPicture(Chapter::GetTexture(chapter, Chapter::PanelPicture));
}

void StageListItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Rod"], layout["Move/Caption"]};
    _Sprite = {layout["Background"], layout["Move"], layout["RodIcon"], layout["Fish"]};
    _Cleared = layout["Cleared"];
    _Lock = layout["Lock"];
    layout.OnClick("Info", &StageListItem::Click_Info);
    layout.OnClick("Move", &StageListItem::Click_Move);
}

void StageListItem::SetScreen()
{
    const int rod = Stage::GetDropWeapon(_Num);
    _Label.Name->SetText(Stage::GetName(_Num));
    _Label.Rod->SetText(Format("{0} ({1:0.##}%)", FishingRod::GetName(rod), StageYield::GetRodChance(_Num)));
    _Sprite.Rod->SetPicture(FishingRod::GetTexture(rod));
    // The picture is that of the stage's boss: chapter and stage give the boss key, which gives
    // the fish key.
    _Sprite.Fish->SetPicture(Fish::GetTexture(Boss::GetFishKey(Stage::GetBossKey(Player::GetChapterNow(), _Num))));

    const bool current = _Num == Player::GetStageNow();
    const bool locked = StageProgress::IsLocked(_Num);
    _Label.Move->SetKey(current ? "Progress" : "Move");
    // Being current goes before being locked here, while the button's alpha and the lock below
    // follow `locked` alone.
    _Sprite.Background->SetSprite(current ? "card_selected" : locked ? "card_off" : "card");
    SetLook(*_Sprite.Move, current ? ButtonLook::reward : ButtonLook::primary);
    // A shut stage's lock takes the button's place, which it keeps in the row: no rim of the button shows round it.
    _Sprite.Move->GetNode().SetAlpha(locked ? 0 : 1);
    _Cleared->SetActive(StageProgress::IsCleared(_Num));
    _Lock->SetActive(locked);
}

void StageListItem::Click_Info()
{
    PlayClick();
    StageInfoMgr::Instance().Show(_Num);
}

void StageListItem::Click_Move()
{
    // Copied first, so that nothing after the popup's closing depends on this item.
    const int stage = _Num;
    // The button's look does not decide whether it acts: the current stage and a locked one are
    // turned away here.
    if (stage == Player::GetStageNow() || StageProgress::IsLocked(stage))
        return;
    StageListMgr::Instance().Click_Close();
    // The target is set before the stage screen changes its state.
    Player::SetNext(Player::GetChapterNow(), stage, false);
    StageUIMgr::Instance().SetGameState(GameState::Stage);
}

} // namespace wl
