/// Lists every stat that a promotion line or a colleague's ability can roll, with its range.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class AbilityInfoMgr : public Popup<AbilityInfoMgr> {
public:
    void Show(bool promotion);
    bool GetPromotion() const { return _Promotion; }

private:
    bool _Promotion = false;
};

class AbilityItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    template <class Table>
    void SetRange();

    Ref<Label> _Name, _Range;
};

} // namespace wl
