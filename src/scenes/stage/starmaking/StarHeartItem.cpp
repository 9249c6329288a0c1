/*
 * Flies one heart from its parent to a target; once the trail has stopped, Update hides it and
 * calls back.
 */
#include "scenes/stage/starmaking/StarHeartItem.h"

#include "engine/Random.h"
#include "scenes/core/Kit.h"

namespace wl {
namespace {

/// How far from the middle of the star a heart may land.
constexpr float Scatter = 100;

} // namespace

WL_ELEMENT(StarHeartItem);

void StarHeartItem::Bind(Layout& layout)
{
    _Flight = layout["Flight"];
    _Swerve = layout["Swerve"];
    _TweenScale = layout["Shrink"];
    _ParticleSystem = layout["Trail"];
}

void StarHeartItem::Set(Vec2 to, Action landed)
{
    _Landed = std::move(landed);
    SetActive(true);
    _Flight->SetMove(GetNode().Parent()->WorldPosition(), to);
    // The offset spreads the hearts: up to 100 either way across, but -100 to 0 in height.
    _Swerve->SetMove({0, 0}, {Random::Range(-Scatter, Scatter), Random::Range(-Scatter, 0.0f)});
    for (const Ref<Tween>& tween : {_Flight, _Swerve, _TweenScale})
        tween->Restart();
    _ParticleSystem->Play();
}

void StarHeartItem::Update()
{
    if (_ParticleSystem->IsPlaying())
        return;
    // Hidden first, so it is already idle for reuse when the callback runs.
    SetActive(false);
    _Landed();
}

} // namespace wl
