/*
 * Keeps one tab selected and only its page active. `Awake` hands the stage's tab bar the ways to
 * show and hide the bag. Showing fills the selected page through the callback given to `Open`,
 * while a tap on a tab passes the lock test first and then goes to `TabSelect`. Other screens
 * redraw single pages through the setters at the end.
 */
#include "scenes/equipment/bag/BagMgr.h"

#include "model/core/StageLock.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/online/Advertise.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/bag/ArtifactPage.h"
#include "scenes/equipment/bag/ZodiacPage.h"
#include "scenes/stage/screen/StageTabBar.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(BagMgr);

namespace {

/// Null once the tab is open.
const StageLock* FindLock(BagTab tab)
{
    // Only these two tabs have a lock; the others yield null at once, as does a lock that has been
    // opened.
    const StageLock* lock = tab == BagTab::Treasure ? &TreasureLock : tab == BagTab::Zodiac ? &ZodiacLock : nullptr;
    return lock && lock->IsLocked() ? lock : nullptr;
}

// Takes no account of locks, as the strip itself keeps the dot off a locked tab.
bool HasDot(BagTab tab)
{
    switch (tab) {
    case BagTab::FishingRod: return FishingRod::GetUpgradable() || Advertise::GetWatchable(Advertise::FishingRodDraw);
    case BagTab::Artifact: return Artifact::GetUpgradable() || Advertise::GetWatchable(Advertise::ArtifactDraw);
    case BagTab::Treasure: return Treasure::GetMakeable() || Treasure::GetUpgradeable();
    case BagTab::Zodiac: return Zodiac::GetUpgradeable() || Advertise::GetWatchable(Advertise::ZodiacDraw);
    default: return false;
    }
}

} // namespace

void BagMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) { Click_Tab(static_cast<BagTab>(tab)); };
    _Pages = layout.All("Page");
    SetSelected(_Selected);
}

void BagMgr::Awake()
{
    const auto showAt = [this](int tab) {
        // Selected before showing, as the fill on opening reads `_Selected`. Unlike a tap, this
        // path makes no lock test.
        SetSelected(static_cast<BagTab>(tab));
        Show();
    };
    StageTabBar::Instance().SetPage(
        StageTab::Bag, {._Show = [this](bool) { Show(); }, ._ShowAt = showAt, ._Hide = [this] { Hide(); }});
}

void BagMgr::Show()
{
    Open([this] { SetScroll(); });
}

void BagMgr::Update()
{
    if (!isActive())
        return;
    for (int tab = 0; tab < _Tabs->Count(); ++tab) {
        _Tabs->SetDot(tab, HasDot(static_cast<BagTab>(tab)));
        _Tabs->SetLocked(tab, FindLock(static_cast<BagTab>(tab)) != nullptr);
    }
}

void BagMgr::SetSelected(BagTab tab)
{
    _Selected = tab;
    _Tabs->Select(ToInt(tab));
    for (int page = 0; page < std::ssize(_Pages); ++page)
        _Pages[page]->SetActive(page == ToInt(tab));
}

void BagMgr::TabSelect(BagTab tab)
{
    // Has to come before `SetSelected`, which overwrites `_Selected`: afterwards it would clear
    // the new page and leave the old lists filled.
    _Pages.at(ToInt(_Selected))->ResetScroll();
    SetSelected(tab);
    SetScroll();
}

void BagMgr::SetScroll()
{
    _Pages.at(ToInt(_Selected))->SetScroll();
}

void BagMgr::Click_Tab(BagTab tab)
{
    if (const StageLock* lock = FindLock(tab)) {
        PlayLocked();
        Notice::Toast(lock->Describe());
        return;
    }
    PlayClick();
    TabSelect(tab);
}

void BagMgr::SetFishingRod(bool full)
{
    GetPage<FishingRodPage>().Redraw(full);
}

void BagMgr::SetArtifact(bool full)
{
    GetPage<ArtifactPage>().Redraw(full);
}

void BagMgr::EquipArtifact(int slot)
{
    // The redraw fills the slot first, so the tween plays on the new picture.
    SetArtifact(false);
    GetPage<ArtifactPage>().EquipArtifact(slot);
}

void BagMgr::SetZodiac()
{
    GetPage<ZodiacPage>().SetZodiac(false);
}

void BagMgr::Click_Gacha()
{
    StageUIMgr::Instance().Tab_Gacha();
}

} // namespace wl
