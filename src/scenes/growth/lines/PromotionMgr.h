/// The random stat lines that the tiers open, in three presets: locking them and rerolling the rest for magic cubes.
/// The preset that is shown is always the active one.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/growth/lines/StrongLineWarning.h"

namespace wl {

class PromotionMgr : public Popup<PromotionMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    PromotionMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    void Set_Lock(int line);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetStat();
    void Set_LockCost();
    bool AbilityStep();
    void Set_Ability();
    void Click_PresetTab(int preset);
    void Click_AbilityInfo();
    void ToolTip_MagicCube();

    Ref<TabStrip> _Presets;
    Ref<DynamicScroll> _Lines;
    Ref<PriceButton> _Change;
    Ref<Sprite> _CubeIcon;
    Ref<Label> _Cubes;
    Ref<Node> _StrongKey;
    StrongLineWarning _Warning;
};

/// The line of one tier.
class PromotionStatItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_Lock();

    struct {
        Ref<Label> Name, Value;
    } _Label;
    struct {
        Ref<Sprite> Background, Emblem, Lock;
    } _Sprite;
    Ref<Node> _Content;
};

} // namespace wl
