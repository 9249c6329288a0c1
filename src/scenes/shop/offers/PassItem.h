/// The rows of the pass screen.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

/// Selects a pass.
class PassBtnItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnClick();

    Ref<Sprite> _Button;
    Ref<Label> _Name;
    Ref<Node> _Dot;
};

/// One step: its value on the way up, between its two rewards.
class PassItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    float GetProgress() const;
    void Click_Reward(int track);

    std::vector<Ref<RewardItem>> _Reward; ///< By track.
    std::vector<Ref<Label>> _Name;        ///< By track: the name of what has no amount.
    Ref<Label> _Max;
    Ref<Sprite> _Progress, _Knob;
    std::string _ProductID;
};

} // namespace wl
