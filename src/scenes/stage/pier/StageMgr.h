/// The main stage, which cannot fail: the cat lands fish after fish, and each pays and brings the boss closer. It also
/// shows the way to the offline reward.
#pragma once

#include "scenes/stage/combat/FishingMgr.h"

namespace wl {

class StageMgr : public FishingMgr {
public:
    bool AllowsSummons() const override { return true; }
    void RewardSwimFish(const std::string& fishKey) override;

private:
    void CastingEnd() override;
    void LandingEnd() override;
    void Bind(Layout& layout) override;
    void Start() override;
    void Update() override;
    void Click_Offline();

    Ref<Sprite> _Button;
    /// The seconds after which there is an offline reward, and after which it is full.
    int _OfflineMinimum = 0, _OfflineMaximum = 0;
    std::optional<bool> _OfflineFull;
};

} // namespace wl
