/*
 * Runs a row of tabs with one selected. Selection, lit dots and locks change separately, and
 * DrawDot combines them after each change, so a dot shows only on a lit, unselected, unlocked tab.
 */
#include "scenes/core/kit/TabStrip.h"

#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/core/kit/Look.h"

namespace wl {

WL_ELEMENT(TabStrip);

void TabStrip::Bind(Layout& layout)
{
    _Tabs = layout.All("Tab");
    _Captions = layout.All("Tab", "Caption");
    _Dots = layout.All("Tab", "Dot");
    _Locks = layout.All("Tab", "Lock");
    _Lit.assign(_Dots.size(), false);
    for (const Ref<Node>& dot : _Dots)
        dot->SetActive(false);
    for (int tab = 0; tab < Count(); ++tab)
        _Tabs[tab]->_OnClick = [this, tab] { _OnTab(tab); };
    // Comes after _Lit is sized, since Select reads it through DrawDot.
    Select(0);
}

void TabStrip::Select(int tab)
{
    _Selected = tab;
    for (int i = 0; i < Count(); ++i) {
        _Tabs[i]->SetSprite(i == tab ? "main_title_back01" : "main_title_back02");
        _Captions[i]->SetColor(i == tab ? Palette::White : Palette::Muted);
        DrawDot(i);
    }
}

void TabStrip::SetDot(int tab, bool on)
{
    // Kept even while the dot is hidden, so it reappears once the tab is unlocked or another is
    // selected.
    _Lit.at(tab) = on;
    DrawDot(tab);
}

void TabStrip::SetLocked(int tab, bool locked)
{
    _Locks.at(tab)->SetActive(locked);
    DrawDot(tab);
}

void TabStrip::DrawDot(int tab)
{
    if (tab >= static_cast<int>(_Dots.size()))
        return;
    const bool locked = tab < static_cast<int>(_Locks.size()) && _Locks[tab]->IsActive();
    _Dots[tab]->SetActive(_Lit[tab] && tab != _Selected && !locked);
}

} // namespace wl
