/// Lists the bonus of every level of a gacha, and pays the earned ones in turn.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class GradedItem;

class GachaBonusMgr : public Popup<GachaBonusMgr> {
public:
    void Show(int gachaKey);
    void Click_Close() override;
    int GetGachaKey() const { return _GachaKey; }
    /// Draws the rows, with the next bonus to claim in view.
    void SetScroll();

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Kind;
    Ref<Sprite> _Machine;
    Ref<DynamicScroll> _Scroll;
    int _GachaKey = 0;
};

class GachaBonusItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    int GetLevel() const { return _Num + 1; }
    void Click_Receive();

    struct {
        Ref<Label> Level, Info, Reward, Receive;
    } _Label;
    Ref<Sprite> _Background, _Button;
    Ref<GradedItem> _Reward;
    Ref<Node> _Dot;
};

} // namespace wl
