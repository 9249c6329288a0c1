/// The manager of a run in which fish after fish is caught toward a goal: the lake, the element spring and, with its
/// gold, the mine. A landed fish and a struck swimmer count one each.
#pragma once

#include "scenes/stage/run/RunMgr.h"

namespace wl {

class CountingMgr : public RunMgr {
public:
    void RewardSwimFish(const std::string& fishKey) override;

protected:
    void CastingEnd() override;
    void LandingEnd() override;

private:
    bool AdvisesShop() const override { return true; }
};

} // namespace wl
