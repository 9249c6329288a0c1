/// The player-info screen: tier, nickname and level above four tabs.
#pragma once

#include "scenes/core/kit/Redraw.h"
#include "scenes/meta/profile/MyInfoTab.h"

namespace wl {

class MyInfoMgr : public Popup<MyInfoMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    MyInfoMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    enum Tab { Stats, Worn, Portraits, Skins };

    void Show(Tab select);
    void Set_Name();
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScreen();
    void SetExp();
    void Tab_Select(int tab);
    void Click_Tab(int tab);
    void Click_ChangeName();

    struct {
        Ref<Label> Tier, Name, Exp, Level;
    } _Label;
    Ref<Sprite> _Emblem;
    Ref<Node> _LevelBlank;
    Ref<ProgressBar> _Slider;
    Ref<TabStrip> _Tabs;
    std::vector<Ref<MyInfoTab>> _Pages;
    Drawn<std::pair<double, double>> _DrawnExp;
};

} // namespace wl
