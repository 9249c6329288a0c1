/*
 * Gives the boss fight's cat its own landing motion, a silent ready pose and a shake at each bite.
 * DamageEffect starts the shake as a routine that jolts one base node.
 */
#include "scenes/stage/boss/BossCat.h"

#include "engine/Random.h"
#include "engine/layout/Layout.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(BossCat);

namespace {

constexpr float ShakePerBite = 0.5f;
constexpr float ShakeAmount = 10;       ///< The radius.
constexpr float DecreaseFactor = 1.25f; ///< The shake that is lost in a second.
constexpr float FullTurn = 360;

} // namespace

void BossCat::Bind(Layout& layout)
{
    _ShakeBase = layout["ShakeBase"];
}

UnitCat::Motion BossCat::GetAnimations(CatState state) const
{
    if (state == CatState::Landing)
        return {"cat_boss_landing", "boss_landing"};
    Motion motion = UnitCat::GetAnimations(state);
    if (state == CatState::Ready)
        motion._Sound = {};
    return motion;
}

void BossCat::DamageEffect()
{
    SetShake(ShakePerBite);
}

void BossCat::SetShake(float value)
{
    // Two routines would fight over the node, so a new bite restarts the shake instead of adding
    // to it.
    _Shake.Stop();
    _Shake = StartRoutine(Shake(value));
}

Routine BossCat::Shake(float value)
{
    co_await FixedStep();
    while (value > 0) {
        // The value sets only the duration: 0.5 at 1.25 a second lasts 0.4 seconds.
        value -= Time::Delta() * DecreaseFactor;
        const float radius = Random::Range(0.0f, ShakeAmount);
        _ShakeBase->SetPosition(Rotated({radius, 0}, Random::Range(0.0f, FullTurn)));
        co_await FixedStep();
    }
    // Otherwise the last random offset would stay.
    _ShakeBase->SetPosition({0, 0});
}

} // namespace wl
