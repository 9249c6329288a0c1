#include "scenes/stage/screen/StageTabBar.h"

#include "model/core/StageLock.h"
#include "model/stage/Badges.h"
#include "model/stage/StageProgress.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(StageTabBar);

namespace {

constexpr float RestingSize = 110;
constexpr float SelectedSize = 126;

/// In the order of StageTab.
constexpr std::pair<const char*, bool (*)()> Buttons[] = {
    {"Tab_Grow", Badges::Grow},       {"Tab_Bag", Badges::Bag},     {"Tab_Friend", Badges::Friend},
    {"Tab_Explore", Badges::Explore}, {"Tab_Gacha", Badges::Gacha}, {"Tab_Shop", Badges::Shop},
};

void DrawBackground(Sprite& background, bool selected)
{
    const float size = selected ? SelectedSize : RestingSize;
    background.SetSprite(selected ? "m_down_box03" : "m_down_box02");
    background.GetNode().SetSize({size, size});
}

} // namespace

StageTabBar& StageTabBar::Instance()
{
    return StageUIMgr::Instance().GetTabs();
}

void StageTabBar::AddRiser(Tween& riser)
{
    if (std::ranges::find(_Risers, Ref<Tween>(riser)) == _Risers.end())
        _Risers.emplace_back(riser);
}

void StageTabBar::Bind(Layout& layout)
{
    for (const auto& [name, badge] : Buttons) {
        const Layout button = layout.In(name);
        layout.OnClick(name, [this, tab = static_cast<StageTab>(_Tabs.size())] { Click_Tab(tab); });
        _Tabs.push_back({button["."], button["Background"], button["Dot"], badge, {}});
    }
    _ExploreLock = layout["ExploreLock"];
}

void StageTabBar::Update()
{
    if (_Badges.IsDue())
        DrawDots();
}

void StageTabBar::CatchUp()
{
    DrawDots();
}

void StageTabBar::DrawDots()
{
    // A tab that is open, or locked, leads nowhere new: its dot would only repeat the panel's own, or point at
    // something that cannot be reached yet.
    const bool exploreLocked = StageProgress::IsExploreLocked();
    for (size_t i = 0; i < _Tabs.size(); ++i) {
        const auto tab = static_cast<StageTab>(i);
        const bool lit = _Tabs[i]._Badge(); // the bag's also refreshes what the treasures can make
        const bool closed = tab != _Selected && !(tab == StageTab::Explore && exploreLocked);
        _Tabs[i]._Dot->SetActive(lit && closed);
    }
    // The explore page still opens from a quest before any mode is, to say why; while it is open its tab is the
    // selected one and so is not drawn locked.
    _ExploreLock->SetActive(exploreLocked && _Selected != StageTab::Explore);
}

void StageTabBar::Click_Tab(StageTab tab)
{
    if (tab == StageTab::Explore && StageProgress::IsExploreLocked()) {
        PlayLocked();
        Notice::Toast(StageLock{StageProgress::ExploreUnlock}.Describe());
        return;
    }
    PlayClick();
    TabSelect(tab);
}

void StageTabBar::TabSelect(StageTab tab, bool guide)
{
    if (tab == _Selected)
        CloseTab();
    else
        OpenTab(tab, guide);
}

void StageTabBar::OpenTab(StageTab tab, bool guide)
{
    if (const Page& page = Select(tab); page._Show)
        page._Show(guide);
}

void StageTabBar::OpenAt(StageTab tab, int page)
{
    if (const Page& selected = Select(tab); selected._ShowAt)
        selected._ShowAt(page);
}

void StageTabBar::CloseTab()
{
    Deselect();
    CloseScroll();
}

const StageTabBar::Page& StageTabBar::Select(StageTab tab)
{
    Deselect();
    _Selected = tab;
    DrawBackground(*At(tab)._Background, true);
    OpenScroll();
    return At(tab)._Page;
}

void StageTabBar::Deselect()
{
    if (!_Selected)
        return;
    const Tab& tab = At(*std::exchange(_Selected, std::nullopt));
    DrawBackground(*tab._Background, false);
    if (tab._Page._Hide)
        tab._Page._Hide();
}

void StageTabBar::OpenScroll()
{
    for (const Ref<Tween>& riser : _Risers)
        riser->PlayForward();
    if (EffectMgr* effects = EffectMgr::Find())
        effects->SetRaised(true);
}

void StageTabBar::CloseScroll()
{
    for (const Ref<Tween>& riser : _Risers)
        riser->JumpTo(0);
    if (EffectMgr* effects = EffectMgr::Find())
        effects->SetRaised(false);
}

} // namespace wl
