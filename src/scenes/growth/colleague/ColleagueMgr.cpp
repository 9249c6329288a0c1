/*
 * Runs the friend page of the stage, with fixed rows for the colleagues on one tab and a scrolling
 * list of guardians on the other. Show draws the rows and opens, and the callback then fills the
 * list and advances the tutorial. Update keeps the dots and the guardian lock current while the
 * page is active. Each ColleagueItem handles its own click, opening the details of a recruited
 * colleague or starting the rescue of one still to be won.
 */
#include "scenes/growth/colleague/ColleagueMgr.h"

#include "model/equipment/EquipmentEntry.h"
#include "model/equipment/Guardian.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/online/Advertise.h"
#include "model/stage/Badges.h"
#include "scenes/core/Kit.h"
#include "scenes/growth/colleague/ColleagueInfoMgr.h"
#include "scenes/growth/colleague/ItemCounter.h"
#include "scenes/stage/screen/StageTabBar.h"
#include "scenes/stage/screen/StageUIMgr.h"
#include "scenes/stage/story/TutorialMgr.h"

namespace wl {

WL_ELEMENT(ColleagueMgr);
WL_ELEMENT(ColleagueItem);

void ColleagueMgr::Bind(Layout& layout)
{
    _Dot = {layout["Gacha/Dot"], layout["MergeAll/Dot"]};
    _Tabs = layout["Tabs"];
    _Pages = layout.All("Page");
    _Item = layout.All("Colleague");
    _Stones = layout.All("Stone");
    _Tabs->_OnTab = [this](int tab) { Click_Tab(tab); };
    layout.OnClick("Gacha", &ColleagueMgr::Click_Gacha);
    layout.OnClick("MergeAll", &ColleagueMgr::Click_Upgrade);
}

void ColleagueMgr::Awake()
{
    StageTabBar::Instance().SetPage(StageTab::Friend, {._Show = [this](bool) { Show(); }, ._Hide = [this] { Hide(); }});
}

void ColleagueMgr::Show()
{
    SetScreen();
    Open([this] { TweenEnd(); });
}

void ColleagueMgr::TweenEnd()
{
    // The page is filled before the tutorial moves on, so a step that points at it finds its
    // content in place.
    ForwardEnd();
    TutorialMgr::Advance();
}

// Also called by ColleagueInfoMgr as it closes, to show levels gained there. The colleague's key
// indexes both row lists unchecked, so the layout needs at least ColleagueType::Count of each.
void ColleagueMgr::SetScreen()
{
    Tab_Select(_Selected);
    for (int key = 0; key < ColleagueType::Count; ++key) {
        _Item[key]->SetItem(key);
        _Stones[key]->SetBalance(ColleagueType::GetItem(key));
    }
}

void ColleagueMgr::Update()
{
    if (!isActive())
        return;
    bool anyColleague = false;
    for (int key = 0; key < ColleagueType::Count; ++key) {
        const bool due = Badges::Colleague(key);
        _Item[key]->SetDot(due);
        anyColleague |= due;
    }
    const bool canMerge = Guardian::GetUpgradable();
    const bool canWatch = Advertise::GetWatchable(Advertise::GuardianDraw);
    _Tabs->SetDot(Colleagues, anyColleague);
    // The tab's dot waits for the unlock, so a locked tab does not call for attention. The dots on
    // the two buttons leave the unlock out.
    _Tabs->SetDot(Guardians, (canMerge || canWatch) && Guardian::GetUnlock());
    _Tabs->SetLocked(Guardians, !Guardian::GetUnlock());
    _Dot.Gacha->SetActive(canWatch);
    _Dot.Upgrade->SetActive(canMerge);
}

void ColleagueMgr::Tab_Select(int tab)
{
    _Selected = tab;
    _Tabs->Select(tab);
    _Pages[Colleagues]->SetActive(tab == Colleagues);
    _Pages[Guardians]->SetActive(tab == Guardians);
}

void ColleagueMgr::ForwardEnd()
{
    // Colleague rows come straight from the layout, so the scrolling list is emptied on that tab.
    if (_Selected != Guardians)
        return ScrollClear(AllLists);
    // Fetched before ScrollSet, whose row count has to match the list held here.
    _GuardianList = Guardian::GetData();
    ScrollSet(AllLists, static_cast<int>(_GuardianList.size()), true);
}

void ColleagueMgr::SetGuardian()
{
    // Leaves _GuardianList as ForwardEnd last fetched it, so it suits changes within guardians
    // rather than to the list itself.
    ScrollSet(AllLists);
}

Node& ColleagueMgr::GetRow(int colleague) const
{
    return _Item.at(colleague)->GetNode();
}

void ColleagueMgr::Click_Tab(int tab)
{
    PlayClick();
    // A refused click returns before Tab_Select, so the current tab and its list stay.
    if (tab == Guardians && !Guardian::GetUnlock())
        return Notice::Toast(Guardian::GetUnlockText());
    Tab_Select(tab);
    ForwardEnd();
}

void ColleagueMgr::Click_Gacha()
{
    PlayClick();
    StageUIMgr::Instance().Tab_Gacha();
}

void ColleagueMgr::Click_Upgrade()
{
    PlayClick();
    EquipmentEntry::PromoteAll(DataType::Guardian);
    // Merging changes the guardians, so the list is fetched and filled again.
    ForwardEnd();
}

void ColleagueItem::Bind(Layout& layout)
{
    _Label = {layout["Name"], layout["Level"], layout["Unlock"]};
    _Portrait = layout["Portrait"];
    _Rescue = layout["Rescue"];
    _LockObj = layout["Lock"];
    _Dot = layout["Dot"];
    layout.OnClick(".", &ColleagueItem::OnClick);
}

void ColleagueItem::SetItem(int key)
{
    _IDX = key;
    const int transcendence = ColleagueType::GetTranscendence(key);
    const bool recruited = ColleagueType::IsRecruited(key);
    // Together with recruited this gives three states: recruited shows name and level, an open
    // rescue shows its mark, and otherwise the lock covers the row.
    const bool rescueOpen = ColleagueGrowth::IsRescueOpen(key);

    _Portrait->SetPicture(ColleagueMain::GetTexture(key, transcendence));
    _Label.Name->SetText(recruited ? ColleagueMain::GetName(key, transcendence) : "");
    _Label.Level->SetText(recruited ? CSVMgr::GetString("LV", ColleagueType::GetLV(key)) : "");
    // Combines chapter and stage in one text, so chapter 2 and stage 5 are passed as separate
    // arguments.
    _Label.Unlock->SetText(CSVMgr::GetString("Unlock_Stage1",
                                             ColleagueType::GetUnlockStage(key, ColleagueType::UnlockChapter),
                                             ColleagueType::GetUnlockStage(key, ColleagueType::UnlockStage)));
    _Rescue->SetActive(rescueOpen);
    _LockObj->SetActive(!recruited && !rescueOpen);
}

void ColleagueItem::OnClick()
{
    PlayClick();
    if (ColleagueType::IsRecruited(_IDX))
        return ColleagueInfoMgr::Instance().Show(_IDX);
    // Prepares the rescue before the game state changes. If that fails, the click ends with the
    // locked sound, and neither the stage nor the tutorial moves.
    if (!ColleagueGrowth::PrepareRescue(_IDX))
        return PlayLocked();
    StageUIMgr::Instance().SetGameState(GameState::Rescue);
    TutorialMgr::Advance();
}

} // namespace wl
