/// The friends' panel of the stage: the four colleagues on one tab, and the guardians owned on the other.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ColleagueItem;
class ItemCounter;

class ColleagueMgr : public Popup<ColleagueMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    ColleagueMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    void Hide() { Close(false); }
    void SetScreen();
    /// Fills the guardians' list afresh, or empties it on the other tab.
    void ForwardEnd();
    /// Redraws the guardians in view.
    void SetGuardian();
    /// The best guardian comes first.
    int GetGuardian(int row) const { return _GuardianList.at(_GuardianList.size() - 1 - row); }
    /// For the tutorial to point at.
    Node& GetRow(int colleague) const;

private:
    enum Tab { Colleagues, Guardians };

    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void CatchUp() override { Update(); }
    void TweenEnd();
    void Tab_Select(int tab);
    void Click_Tab(int tab);
    void Click_Gacha();
    void Click_Upgrade();

    struct {
        Ref<Node> Gacha, Upgrade;
    } _Dot;
    Ref<TabStrip> _Tabs;
    std::vector<Ref<Node>> _Pages;
    std::vector<Ref<ColleagueItem>> _Item;
    std::vector<Ref<ItemCounter>> _Stones;
    std::vector<int> _GuardianList;
    int _Selected = Colleagues;
};

/// One colleague's card: recruited, waiting for its rescue, or locked until a later stage.
class ColleagueItem : public Component {
public:
    void SetItem(int key);
    void SetDot(bool on) { _Dot->SetActive(on); }

private:
    void Bind(Layout& layout) override;
    void OnClick();

    struct {
        Ref<Label> Name, Level, Unlock;
    } _Label;
    Ref<Sprite> _Portrait;
    Ref<Node> _Rescue, _LockObj, _Dot;
    int _IDX = 0;
};

} // namespace wl
