/// Rolls a zodiac piece back, in level or in grade, and shows beforehand what that returns.
#pragma once

#include "model/equipment/ZodiacPiece.h"
#include "scenes/core/Screen.h"

namespace wl {

class ZodiacSlotItem;

class ZodiacResetMgr : public Popup<ZodiacResetMgr> {
public:
    void Show(int id);

private:
    void Bind(Layout& layout) override;
    void Tab_Select(ZodiacReset tab);
    void Set_ReturnItem();
    void Click_Tab(ZodiacReset tab);
    void Click_Reset();
    void Reset();

    Ref<TabStrip> _Tabs;
    Ref<Label> _Explanation;
    Ref<PriceButton> _Price;
    Ref<ZodiacSlotItem> _ZodiacItem;
    std::vector<Ref<ZodiacSlotItem>> _ZodiacResetItem;
    Ref<RewardItem> _Refund;
    ZodiacPiece _Piece;
    ZodiacReset _Tab = ZodiacReset::Level;
};

} // namespace wl
