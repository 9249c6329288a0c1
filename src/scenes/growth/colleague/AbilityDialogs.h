/// The two small dialogs of a colleague's ability tab.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

/// Sells the second ability line ahead of the transcendence that opens it for free.
class AbilityUnlockMgr : public Popup<AbilityUnlockMgr> {
public:
    /// The action runs once the line has been bought.
    void Show(int key, Action actionEnd);

private:
    void Bind(Layout& layout) override;
    void Click_Unlock();

    Ref<Label> _Message;
    Ref<PriceButton> _Price;
    int _IDX = 0;
    Action _ActionEnd;
};

/// Spends hourglasses to make the lines last longer.
class AbilityExtendMgr : public Popup<AbilityExtendMgr> {
public:
    void Show(int key);

private:
    void Bind(Layout& layout) override;
    void SetExtend(int count);
    void Click_Count(int count);
    void Click_Extend();
    void Click_ToolTip();

    struct {
        Ref<Label> Count, Gain;
    } _Label;
    Ref<Sprite> _Texture;
    int _IDX = 0;
    int _ExtendCnt = 1;
};

} // namespace wl
