/// Gives the next chapter's star its hearts, and hands it to the world map to be placed.
#pragma once

#include "scenes/stage/starmaking/StarHeartScreen.h"

namespace wl {

class StarHeartMgr : public SingleTon<StarHeartMgr, StarHeartScreen> {
public:
    /// Back to an empty pot.
    void Click_Close() override;

private:
    int GetChapter() const override;
    Resource GetCost() override;
    void Click_Confirm() override;
};

} // namespace wl
