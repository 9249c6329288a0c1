/// The fishing battle: fish after fish, each landed by one mission of the day's mini-game, until a mission is lost.
/// The manager and its fish.
#pragma once

#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/run/RunMgr.h"

namespace wl {

class BattleMgr : public RunMgr {
private:
    void CastingEnd() override;
    void SetLanding() override;
    void LandingEnd() override;

    /// However the scene goes, the next one runs at the normal speed.
    void OnDestroy() override;
};

/// Its health is a mission's tasks, and only a won mission hurts it.
class BattleFish : public SingleTon<BattleFish, HookedFish> {
public:
    void SetDamage(int damage);
    double GetMaxHP() const override;
    void SetProgressBar() override;

private:
    bool FeelsHits() const override { return false; }
    std::string_view GetDeathSound() const override { return "BossFishDie"; }
};

} // namespace wl
