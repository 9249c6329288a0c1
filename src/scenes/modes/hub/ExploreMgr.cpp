/*
 * Ties each mode's tab to its page by one shared index. Show refreshes the locks, selects the gold
 * mine and opens the hub. A tap on an unlocked tab selects it directly, except for the battle's,
 * which asks the server first and is selected when the season's signal arrives with the day.
 * Tickets and chapter are then asked of the page in _Selected.
 */
#include "scenes/modes/hub/ExploreMgr.h"

#include "model/core/StageLock.h"
#include "model/modes/ExploreReward.h"
#include "model/online/NetworkMgr.h"
#include "model/stage/Badges.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/modes/hub/BattlePage.h"
#include "scenes/stage/screen/StageTabBar.h"

namespace wl {

WL_ELEMENT(ExploreMgr);

namespace {

constexpr double LastMomentOfDay = 0.1;

// An entry that can be used earns any mode a badge; the sanctuary also gets one for a reward to
// claim, and the battle for a season rank. Locks aren't considered here but in SetRedDots.
bool HasBadge(int page)
{
    const bool rewardWaits = (page == ExplorePage::Sanctuary && ExploreReward::GetRewardableExplore()) ||
                             (page == ExplorePage::Battle && Badges::SeasonRank());
    return rewardWaits || ExploreMode::Get(page).HasEntry();
}

} // namespace

void ExploreMgr::Bind(Layout& layout)
{
    for (int page = 0; page < ExplorePage::Count; ++page) {
        const ExploreMode& mode = ExploreMode::Get(page);
        const Layout tab = layout.In(fmt::format("Tab_{}", mode._Name));
        // The values must follow the order of Tab's fields. _Locked is left out and keeps its
        // default of true until SetScreen sets it.
        _Tabs[page] = {tab["Button"], tab["Icon"],      tab["Dot"],        tab["Lock"],
                       tab["Name"],   tab["Condition"], layout[mode._Name]};
        _Tabs[page]._Page->SetMode(mode);
        // The index is captured by value, so each button keeps its own.
        tab.OnClick("Button", [this, page] { Click_Tab(page); });
    }
    _Battle = layout["FishingBattle"];
    _InfoObj = layout["Info"];
}

void ExploreMgr::Awake()
{
    // Show selects the mine, so the wanted tab has to be tapped after it; the other way round the
    // hub would end on the mine. Going through Click_Tab also applies the lock and the battle's
    // request to the server.
    const auto showAt = [this](int page) {
        Show();
        Click_Tab(page);
    };
    StageTabBar::Instance().SetPage(
        StageTab::Explore, {._Show = [this](bool) { Show(); }, ._ShowAt = showAt, ._Hide = [this] { Hide(); }});
    // The day is set first, because TabSelect fills the battle page, which derives its game from
    // it.
    NetworkMgr::_OnBattleSeason.Connect(*this, [this](int day) {
        _Battle->SetDay(day);
        TabSelect(ExplorePage::Battle);
    });
}

void ExploreMgr::Show()
{
    SetScreen();
    Open();
}

void ExploreMgr::SetScreen()
{
    for (int page = 0; page < ExplorePage::Count; ++page) {
        const ExploreMode& mode = ExploreMode::Get(page);
        const std::string unlock = mode.GetUnlockKey();
        Tab& tab = _Tabs[page];
        tab._Locked = !mode.IsUnlocked();
        tab._Lock->SetActive(tab._Locked);
        tab._Name->SetActive(!tab._Locked);
        tab._Icon->SetActive(!tab._Locked);
        tab._Condition->SetText(StageLock{unlock}.DescribeShort());
    }
    // Both calls read the _Locked flags, so they have to follow the loop that sets them.
    TabSelect(ExplorePage::Mine);
    SetRedDots();
}

void ExploreMgr::Click_Tab(int page)
{
    // The checked access throws on an index outside the tabs.
    if (_Tabs.at(page)._Locked)
        return PlayLocked();
    PlayClick();
    if (page == ExplorePage::Battle)
        NetworkMgr::SelectPlayer();
    else
        TabSelect(page);
}

void ExploreMgr::TabSelect(int page)
{
    _Selected = page;
    // Show selects the mine even while it is locked. In that case the info panel is shown instead,
    // no tab is drawn as selected and no page is active.
    const bool showsInfo = page == ExplorePage::Mine && _Tabs[page]._Locked;
    _InfoObj->SetActive(showsInfo);
    for (int other = 0; other < ExplorePage::Count; ++other) {
        const Tab& tab = _Tabs[other];
        const bool selected = other == page && !showsInfo;
        tab._Button->SetSprite(selected ? "friend_but01" : tab._Locked ? "card_off" : "explore_but02");
        tab._Name->SetColor(selected ? Palette::White : Palette::Text);
        tab._Page->SetActive(selected);
    }
    _Tabs[page]._Page->SetScreen();
}

void ExploreMgr::SetTicket()
{
    _Tabs[_Selected]._Page->SetTicket();
}

int ExploreMgr::Get_Chapter() const
{
    return _Tabs[_Selected]._Page->GetChapter();
}

void ExploreMgr::Update()
{
    if (!isActive())
        return;
    if (SystemMgr::GetSecondsToMidnight() < LastMomentOfDay) {
        StageTabBar::Instance().CloseTab();
        PopupMgr::ClearPopup();
    }
    // The badges are looked up again only when the pulse is due, not at each Update.
    if (_Badges.IsDue())
        SetRedDots();
}

void ExploreMgr::SetRedDots()
{
    for (int page = 0; page < ExplorePage::Count; ++page)
        _Tabs[page]._Dot->SetActive(!_Tabs[page]._Locked && HasBadge(page));
}

} // namespace wl
