/// The stage's zodiac view, which has only its way back, and the sheet that names the marks of the bag's slot filter.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacSlotItem;

/// Around the machine stand the six slots, each with the piece that it wears or the mark of its kind.
class ZodiacMgr : public Popup<ZodiacMgr> {
public:
    void Show();
    void Click_Close() override;

private:
    void Bind(Layout& layout) override;
    static void MoveState();

    std::vector<Ref<ZodiacSlotItem>> _Worn;
    std::vector<Ref<Node>> _Marks;
};

class ZodiacFilterMgr : public Popup<ZodiacFilterMgr> {
public:
    void Show() { Open(); }
};

} // namespace wl
