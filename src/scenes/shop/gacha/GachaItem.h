/// One gacha's row: its machine, level and next bonus, and the three ways to pull.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class GachaLevelBar;
class GradedItem;

class GachaItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void Set_BonusItem();
    void SetButtons();

    void Click_Gacha(int option);
    void Click_GachaInfo();
    void Click_GachaBonus();

    struct {
        Ref<Label> Name, Info, Lock;
    } _Label;
    struct {
        Ref<PriceButton> Single, Ten, Video;
    } _Button;
    Ref<Sprite> _Background, _Machine;
    Ref<GachaLevelBar> _LevelBar;
    Ref<GradedItem> _BonusItem;
    Ref<Node> _VideoDot, _LockObj;
    std::vector<Ref<Node>> _Unlocked; ///< What only an open draw shows: its level, note, bonus and buttons.
    int _GachaType = 0;
};

} // namespace wl
