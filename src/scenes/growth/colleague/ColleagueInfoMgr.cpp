/*
 * Hosts the tab pages for one colleague, with balances and dots around them. Show hands the key to
 * the pages, selects the remembered tab, draws the frame, opens, and then fills the selected page.
 * Update repeats just the frame and the dots, leaving the pages to redraw themselves.
 */
#include "scenes/growth/colleague/ColleagueInfoMgr.h"

#include "model/core/Item.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Badges.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/colleague/ColleagueMgr.h"
#include "scenes/growth/colleague/ColleagueTab.h"
#include "scenes/growth/colleague/ItemCounter.h"

namespace wl {

WL_ELEMENT(ColleagueInfoMgr);

void ColleagueInfoMgr::Bind(Layout& layout)
{
    _Material = layout["Material"];
    _Stones = layout["Stones"];
    _Tabs = layout["Tabs"];
    _Pages = layout.All("Page");
    // The page numbers follow the Tab enum; the skills page, number 2, has no dot.
    _Dot = {layout["Page0/LevelUp/Dot"], layout["Page1/Transcend/Dot"], layout["Page3/Free/Dot"]};
    _Tabs->_OnTab = [this](int tab) { Click_Tab(tab); };
}

void ColleagueInfoMgr::Show(int key)
{
    _IDX = key;
    // Every page gets the key, not just the visible one, so a later change of tab only has to call
    // SetScreen.
    for (const Ref<ColleagueTab>& page : _Pages)
        page->SetColleague(key);
    SetSelected(_Selected);
    SetScreen();
    Open();
    SetScroll();
}

void ColleagueInfoMgr::Update()
{
    if (isActive())
        SetScreen();
}

void ColleagueInfoMgr::SetScreen()
{
    _Material->SetBalance(Item::ColleagueMaterial);
    _Stones->SetBalance(ColleagueType::GetItem(_IDX));

    // Sets a tab's dot together with the one on the button inside it, so that the first leads to
    // the second.
    const auto setDots = [this](Tab tab, Node& onButton, bool on) {
        _Tabs->SetDot(tab, on);
        onButton.SetActive(on);
    };
    setDots(Level, *_Dot.Level, Item::GetColleagueRedDot(_IDX) && !ColleagueGrowth::IsMaxLevel(_IDX));
    setDots(Transcendence, *_Dot.Transcendence, ColleagueType::GetTransable(_IDX));
    setDots(Abilities, *_Dot.Ability, Badges::AbilityRoll(_IDX));
}

void ColleagueInfoMgr::SetSelected(int tab)
{
    _Selected = tab;
    _Tabs->Select(tab);
    for (int page = 0; page < std::ssize(_Pages); ++page)
        _Pages[page]->SetActive(page == tab);
}

void ColleagueInfoMgr::TabSelect(int tab)
{
    ScrollClear(AllLists);
    SetSelected(tab);
    SetScroll();
}

void ColleagueInfoMgr::SetScroll()
{
    _Pages.at(_Selected)->SetScreen();
}

void ColleagueInfoMgr::Click_Tab(int tab)
{
    PlayClick();
    TabSelect(tab);
}

void ColleagueInfoMgr::Click_Close()
{
    // Redraws the colleague list first, so that it shows any growth made here. Find can return
    // null, in which case there is no list to redraw.
    if (ColleagueMgr* colleagues = ColleagueMgr::Find())
        colleagues->SetScreen();
    PopupBase::Click_Close();
}

} // namespace wl
