/// What the fishing battle pays: by rank at the end of a season, and by score on every run.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class BattleRewardListMgr : public Popup<BattleRewardListMgr> {
public:
    /// On the score rewards of that chapter.
    void Show(int chapter);

private:
    /// Also the order of the lists.
    enum Tab : int { RankTab, ScoreTab };

    void Bind(Layout& layout) override;
    void SetCaptions(int tab);
    void Tab_Select(int tab);

    struct {
        Ref<Label> Header, Note;
    } _Label;
    Ref<TabStrip> _Tabs;
    int _Chapter = 0;
};

class BattleRewardListItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    struct {
        Ref<Label> Rank, Amount;
    } _Label;
    Ref<RewardItem> _Reward;
};

} // namespace wl
