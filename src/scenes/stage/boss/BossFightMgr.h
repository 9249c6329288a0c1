/// Base of the manager of a run that is one fight with the boss of the stage being played. The first landing wins it
/// and the first failure loses it; a scene adds `LandingEnd`. Its layout is the template `BossWorld`, and its screen a
/// `BossScreen`.
#pragma once

#include "scenes/stage/run/RunMgr.h"

namespace wl {

class Particles;

class BossFightMgr : public RunMgr {
public:
    static const std::string& GetBossKey();

    /// It is won as soon as the landing starts.
    bool HasEnded() const override;

protected:
    /// `pixelShare`: the boss's picture as a share of its natural pixel size (its size in units times the pixels a unit
    /// it was drawn at); without it a boss is drawn giant-sized.
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void CastingEnd() override;
    void SetLanding() override;
    void SetFail() override;

private:
    void SetBoss();
    void BossEnd();

    Ref<Particles> _Entrance, _ParticleSystem;
    float _PixelShare = 0;
};

} // namespace wl
