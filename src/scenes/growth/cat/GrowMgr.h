/// The growth panel of the stage: the cat's level above four tabs, for the stats bought with gold, the level points,
/// the promotion tiers and the cat's skills.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class CatSkillTab;

class GrowMgr : public Popup<GrowMgr> {
public:
    /// Each has the list of its own number.
    enum Tab { Stats, Points, Tiers, Skills };

    /// With `guide` it opens on the tiers.
    void Show(bool guide);
    void Hide() { Close(false); }
    /// Shows a tab without filling its list.
    void SetSelected(int tab);
    void TabSelect(int tab);
    /// Fills the selected tab.
    void ForwardEnd();
    void Set_Profile();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    void SetScreen();
    void SetLevel();
    void SetBadges();
    void SetGrowValue();
    bool LVUP();
    void Point_Reset();

    void Click_Tab(int tab);
    void Click_Step(int step);
    void Click_Reset();
    void Click_Ability();
    void ToolTip_LvPoint();

    struct {
        Ref<Label> Level, Percent, Points, Tier;
    } _Label;
    struct {
        Ref<Sprite> Profile, Tier;
    } _Texture;
    struct {
        Ref<Node> LevelUp, Promotion;
    } _Dot;
    Ref<Button> _LevelUp;
    Ref<ProgressBar> _ProgressBar;
    Ref<Particles> _ParticleSystem;
    Ref<TabStrip> _Tabs, _Steps;
    std::vector<Ref<Node>> _Pages;
    Ref<CatSkillTab> _CatSkills;
    Ref<Node> _ToolTip;
    int _Selected = Stats;
};

} // namespace wl
