/// The gold mine: every catch pays at once, and a swimming fish can be struck with a tap.
#pragma once

#include "scenes/modes/counting/CountingMgr.h"

namespace wl {

class MineMgr : public CountingMgr {
public:
    bool AllowsTapAttack() const override;
    void RewardSwimFish(const std::string& fishKey) override;

private:
    void LandingEnd() override;
};

} // namespace wl
