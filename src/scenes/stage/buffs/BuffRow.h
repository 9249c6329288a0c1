/// What the rows of the two buff lists share: a buff's picture, name and effect.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class BuffRow : public DynamicScrollItem {
protected:
    void BindBuff(Layout& layout);
    void SetBuff(int key);

    int _BuffKey = 0;

private:
    Ref<Sprite> _Icon;
    Ref<Label> _Name, _Desc;
};

/// The time that an active buff has left, in that many units, or that it has no end.
std::string GetBuffTimeText(int key, int units);

} // namespace wl
