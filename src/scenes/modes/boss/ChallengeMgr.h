/// The tier challenge: a boss fight for the tier that is the number of its stage. The manager and its screen.
#pragma once

#include "scenes/stage/boss/BossFightMgr.h"
#include "scenes/stage/boss/BossScreen.h"

namespace wl {

class ChallengeMgr : public BossFightMgr {
private:
    void LandingEnd() override;
};

class ChallengeUIMgr : public SingleTon<ChallengeUIMgr, BossScreen> {
public:
    void StageClear();

private:
    void Start() override;
    void SlideInEnd() override;
    void SetScreen() override;
};

} // namespace wl
