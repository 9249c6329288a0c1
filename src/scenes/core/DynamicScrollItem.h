/// Base of a row of a recycled list. The list gives it a number, and it draws that row of its screen's data.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class DynamicScrollItem : public Component {
public:
    int GetNum() const { return _Num; }
    /// Redraws the row from `_Num`.
    virtual void SetScreen() = 0;

protected:
    int _Num = 0;

private:
    friend class DynamicScroll;
};

} // namespace wl
