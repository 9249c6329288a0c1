/// Shows the bonus for an account's first purchase, and pays it.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class FirstPurchaseMgr : public Popup<FirstPurchaseMgr> {
public:
    void Show();

private:
    void Bind(Layout& layout) override;
    void Click_Receive();

    std::vector<Ref<RewardItem>> _RewardItem;
    Ref<Sprite> _Button;
    Ref<Node> _Dot;
};

} // namespace wl
