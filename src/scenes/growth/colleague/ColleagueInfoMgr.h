/// One colleague in detail: its balances and potential, around the tabs for its level, transcendence, skills and
/// abilities. It reopens on the tab last used.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ColleagueTab;
class ItemCounter;

class ColleagueInfoMgr : public Popup<ColleagueInfoMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    ColleagueInfoMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    enum Tab { Level, Transcendence, Skills, Abilities };

    void Show(int key);
    void Click_Close() override;
    int GetColleague() const { return _IDX; }

    /// Chooses the tab without filling it, as before `Show`.
    void SetSelected(int tab);
    void TabSelect(int tab);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScreen();
    void SetScroll();
    void Click_Tab(int tab);

    Ref<ItemCounter> _Material, _Stones;
    Ref<TabStrip> _Tabs;
    std::vector<Ref<ColleagueTab>> _Pages;
    struct {
        Ref<Node> Level, Transcendence, Ability;
    } _Dot;
    int _IDX = 0;
    int _Selected = Level;
};

} // namespace wl
