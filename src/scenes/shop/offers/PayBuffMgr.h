/// Lists the buffs that are bought rather than watched for.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class LimitCover;

class PayBuffMgr : public Popup<PayBuffMgr> {
public:
    void Show();
    // Throws std::out_of_range for a number outside the current list.
    int GetBuff(int num) const { return _BuffList.at(num); }

private:
    void SetScroll();

    // Replaced as a whole by SetScroll; a row's number is an index into it.
    std::vector<int> _BuffList;
};

class PayBuffItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Click_Buy();

    struct {
        Ref<Label> Name, Effect, Duration;
    } _Label;
    Ref<Sprite> _Picture;
    Ref<PriceButton> _Buy;
    Ref<LimitCover> _Cover;
    // Set in SetScreen and used by Click_Buy, so the purchase is of the buff shown.
    std::string _ProductID;
};

} // namespace wl
