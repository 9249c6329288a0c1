/// Makes the next chapter's star, over the world map.
#pragma once

#include "scenes/stage/starmaking/StarMakingScreen.h"

namespace wl {

class StarMakingMgr : public SingleTon<StarMakingMgr, StarMakingScreen> {
public:
    void Click_Close() override;

private:
    std::vector<Resource> GetCostList() override;
    void ShowHeartStep() override;
    void MoveWorldMap();
};

} // namespace wl
