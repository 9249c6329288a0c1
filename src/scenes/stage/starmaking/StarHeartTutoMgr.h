/// The intro's heart step: one heart wakes the star that the player already has, and the story goes on.
#pragma once

#include "scenes/stage/starmaking/StarHeartScreen.h"

namespace wl {

class StarHeartTutoMgr : public SingleTon<StarHeartTutoMgr, StarHeartScreen> {
private:
    int GetChapter() const override;
    Resource GetCost() override;
    void Click_Confirm() override;
};

} // namespace wl
