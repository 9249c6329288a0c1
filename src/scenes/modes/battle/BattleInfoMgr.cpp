/*
 * Shows the mini-game of one weekday; opening the popup and tapping a tab both go through
 * TabSelect, so tab and text change together.
 */
#include "scenes/modes/battle/BattleInfoMgr.h"

#include "model/modes/BattleGame.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(BattleInfoMgr);

void BattleInfoMgr::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Guide"]};
    _Texture = layout["Picture"];
    _Tabs = layout["Days"];
    _Tabs->_OnTab = [this](int day) {
        PlayClick();
        TabSelect(day);
    };
}

void BattleInfoMgr::Show(int day)
{
    TabSelect(day);
    Open();
}

void BattleInfoMgr::TabSelect(int day)
{
    _Tabs->Select(day);
    // The day gives a chapter, and the chapter gives the game, if it has one.
    const BattleGame* game = BattleGame::OfChapter(BattleGame::GetChapterOfDay(day));
    if (!game)
        return;
    _Label.Name->SetKey(game->_Title);
    _Label.Guide->SetKey(game->_Guide);
    _Texture->SetSprite(game->_Picture);
}

} // namespace wl
