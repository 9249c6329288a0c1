/*
 * Lists the chapters in a scrolling popup whose rows draw themselves from their own chapter
 * number. A row's buttons either make its chapter the player's next and switch the stage screen to
 * its stage state, or open the world map on the chapter's info. Both close the list, and both do
 * nothing on a locked row.
 */
#include "scenes/stage/lists/ChapterListMgr.h"

#include "model/core/Player.h"
#include "model/stage/Chapter.h"
#include "model/stage/Star.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageUIMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

namespace wl {

WL_ELEMENT(ChapterListMgr);
WL_ELEMENT(ChapterListItem);

void ChapterListMgr::Show()
{
    Open([this] { ScrollSet(0, Chapter::GetCnt(), true); });
}

void ChapterListItem::Bind(Layout& layout)
{
    _Label = {layout["Number"], layout["Name"], layout["Move/Caption"]};
    _Sprite = {layout["Background"], layout["Move"], layout["Star"]};
    _Lock = layout["Lock"];
    _GuardianDot = layout["Info/Dot"];
    layout.OnClick("Info", &ChapterListItem::Click_Info);
    layout.OnClick("Move", &ChapterListItem::Click_Move);
}

bool ChapterListItem::IsLocked() const
{
    // The bound itself is open: if `Chapter::GetChapter()` gives 5, chapter 5 can be entered and 6
    // is locked.
    return GetChapter() > Chapter::GetChapter();
}

void ChapterListItem::SetScreen()
{
    const int chapter = GetChapter();
    // The player's present chapter differs from the other rows in caption, card and button look,
    // all set both ways so that a refreshed row keeps nothing of its former state.
    const bool current = chapter == Player::GetChapterNow();
    _Label.Number->SetText(CSVMgr::GetString("Chapter_Number", chapter));
    _Label.Name->SetText(Chapter::GetName(chapter));
    _Label.Move->SetKey(current ? "Progress" : "Move");
    _Sprite.Background->SetSprite(current ? "card_selected" : "card");
    SetLook(*_Sprite.Move, current ? ButtonLook::reward : ButtonLook::primary);
    _Sprite.Star->SetPicture(Chapter::GetTexture(chapter, Chapter::StarPicture));
    _Lock->SetActive(IsLocked());
    _GuardianDot->SetActive(Star::GetEquipable(chapter));
}

void ChapterListItem::Click_Move()
{
    if (IsLocked())
        return;
    Player::SetNext(GetChapter(), 0, false);
    ChapterListMgr::Instance().Click_Close();
    StageUIMgr::Instance().SetGameState(GameState::Stage);
}

void ChapterListItem::Click_Info()
{
    if (IsLocked())
        return;
    WorldMapMgr::Instance().SetScreen(WorldMapState::Info, GetChapter());
    ChapterListMgr::Instance().Click_Close();
}

} // namespace wl
