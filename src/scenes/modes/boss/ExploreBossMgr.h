/// The planet and the treasure hunt: a boss fight that pays its stage's reward. The manager and its screen.
#pragma once

#include "model/core/Resource.h"
#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/boss/BossScreen.h"

namespace wl {

class ExploreBossMgr : public BossFightMgr {
private:
    void LandingEnd() override;
    bool AdvisesShop() const override { return true; }
};

class ExploreBossUIMgr : public SingleTon<ExploreBossUIMgr, BossScreen> {
public:
    void StageClear();

private:
    void Start() override;
    void SetScreen() override;

    Resource _Reward;
};

} // namespace wl
