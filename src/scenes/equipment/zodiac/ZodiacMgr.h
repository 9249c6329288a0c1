/// The stage's zodiac view, which has only its way back, and the sheet that names the marks of the bag's slot filter.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class ZodiacMgr : public Popup<ZodiacMgr> {
public:
    void Show() { Open(); }
    void Click_Close() override;

private:
    static void MoveState();
};

class ZodiacFilterMgr : public Popup<ZodiacFilterMgr> {
public:
    void Show() { Open(); }
};

} // namespace wl
