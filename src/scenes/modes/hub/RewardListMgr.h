/// The list of a chapter's score thresholds, where the sanctuary's rewards are claimed.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class RewardListMgr : public Popup<RewardListMgr> {
public:
    void Show(int chapter);

private:
    void Bind(Layout& layout) override;

    Ref<Label> _ScoreTitle;
    Ref<DynamicScroll> _Rows;
};

/// A threshold of the chapter that the hub shows. Only the sanctuary's can be claimed; any other tap tells the reward.
class RewardListItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    int GetState() const;
    void Click_Receive();

    struct {
        Ref<Sprite> Frame, ScoreBox;
    } _Sprite;
    struct {
        Ref<Label> Score, Amount;
    } _Label;
    Ref<RewardItem> _Reward;
    Ref<Node> _Claim;
    int _Chapter = 0;
};

} // namespace wl
