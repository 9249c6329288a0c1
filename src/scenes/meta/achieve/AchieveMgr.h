/// The achievements, the daily missions and the repeat missions, a tab each, and their rewards.
#pragma once

#include "model/meta/AchieveList.h"
#include "scenes/core/Screen.h"

namespace wl {

class AchieveMgr : public Popup<AchieveMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    AchieveMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    AchieveTab GetSelected() const { return _Selected; }
    const std::string& GetKey(int num) const { return _Keys.at(num); }
    /// Shows what a claim has granted, if anything, and sorts the list again.
    void ShowClaimed(const std::vector<Resource>& granted);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void Tab(AchieveTab tab);
    void DrawTab();
    void SetScroll();
    void Click_Tab(int num);
    void Click_RewardAll();
    void Click_Info();

    Ref<TabStrip> _Tabs;
    Ref<DynamicScroll> _List;
    Ref<Node> _DailyReset;
    Ref<Button> _RewardAll;
    AchieveTab _Selected = AchieveTab::Daily;
    std::vector<std::string> _Keys;
};

/// An achievement or a mission, which follows its progress while it is shown.
class AchieveItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnDisable() override { Remove(); }
    void Remove();
    void Change();
    void Click_Reward();

    struct {
        Ref<Label> Info, Progress, Claim;
    } _Label;
    /// The caption's outline on a coloured button; the pale plate of a goal under way takes dark letters without one.
    float _ClaimOutline = 0;
    Color _ClaimInk;
    Ref<ProgressBar> _Slider;
    Ref<Button> _Button;
    Ref<RewardItem> _Reward;
    Ref<Sprite> _Background, _Icon;
    Ref<Node> _Dot, _Done;
    AchieveTab _Selected = AchieveTab::Daily;
    /// Empty while it shows nothing.
    std::string _MissionKey;
};

} // namespace wl
