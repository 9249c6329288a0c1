/*
 * Plays one falling picture. `Set` chooses the sprite and a random sideways drift and restarts the
 * three tweens together; the end of the fall alone hands the node back to `EffectMgr`.
 */
#include "scenes/stage/minigames/HeartFailEffect.h"

#include "engine/Random.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(HeartFailEffect);

namespace {

constexpr float MaxDrift = 360;

} // namespace

void HeartFailEffect::Bind(Layout& layout)
{
    _Sprite = layout["Picture"];
    _TweenPosition = {layout["Fall"], layout["Drift"], layout["Hop"]};
    _TweenPosition.Fall->_OnFinished = [this](Tween&) { TweenEnd(); };
}

void HeartFailEffect::Set(std::string_view sprite)
{
    _Sprite->SetSprite(sprite);
    _TweenPosition.Drift->SetMove({0, 0}, {Random::Range(-MaxDrift, MaxDrift), 0});
    // The node is used again after its return, so each use starts the tweens over.
    for (const Ref<Tween>& tween : {_TweenPosition.Fall, _TweenPosition.Drift, _TweenPosition.Hop})
        tween->Restart();
}

void HeartFailEffect::TweenEnd()
{
    EffectMgr::Instance().Return(GetNode());
}

} // namespace wl
