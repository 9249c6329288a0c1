#include "scenes/stage/effects/DamageEffect.h"

#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

#include <glm/common.hpp>

namespace wl {

WL_ELEMENT(DamageEffect);

namespace {

constexpr float Drift = 100;
/// How much larger a number lands than it stays (the layout's pop), for the room it needs.
constexpr float LandingZoom = 1.5f;
/// The share of its rise that a short flight keeps.
constexpr float ShortRise = 0.35f;

} // namespace

void DamageEffect::Bind(Layout& layout)
{
    _Label = layout.All("Number");
    _Flourish = layout.All("Flourish");
    for (const Ref<Tween>& tween : _Flourish)
        _Moves.push_back(tween->GetMove());
    _Drift = layout["Drift"];
    _Drift->_OnFinished = [this](Tween&) { EffectMgr::Instance().Return(GetNode()); };
}

Rect DamageEffect::Show(DamageType type, const std::string& damage, bool onCat, bool shortFlight)
{
    const Ref<Label>& shown = _Label.at(static_cast<size_t>(type));
    for (const Ref<Label>& label : _Label)
        label->SetActive(label == shown);
    shown->SetText(damage);

    // A number on the cat starts below it and drifts right; one on a fish drifts left. Both rise as they go.
    _Drop = Vec2(0, onCat ? -Drift : 0);
    _Way = shortFlight ? Vec2(0) : Vec2(onCat ? Drift : -Drift, 0);
    Rect flight{glm::min(_Drop, _Drop + _Way), glm::max(_Drop, _Drop + _Way)};
    for (size_t i = 0; i < _Flourish.size(); ++i) {
        const auto& move = _Moves[i];
        if (!move)
            continue;
        const Vec2 to = shortFlight ? move->first + (move->second - move->first) * ShortRise : move->second;
        _Flourish[i]->SetMove(move->first, to);
        flight = {flight._Min + glm::min(move->first, to), flight._Max + glm::max(move->first, to)};
    }
    const Vec2 half = shown->NaturalSize({}).value_or(Vec2(0)) * LandingZoom / 2.f;
    _Flight = {flight._Min - half, flight._Max + half};
    return _Flight;
}

void DamageEffect::Launch(Vec2 start, float delay)
{
    _Flight = {start + _Flight._Min, start + _Flight._Max};
    GetNode().SetWorldPosition(start);
    const Vec2 from = Position() + _Drop;
    _Drift->SetMove(from, from + _Way);
    _Drift->SetDelay(delay);
    _Drift->Restart();
    for (const Ref<Tween>& tween : _Flourish) {
        tween->SetDelay(delay);
        tween->Restart();
    }
    // The drift shows it when its wait is over.
    if (delay > 0)
        GetNode().SetAlpha(0);
}

void DamageEffect::Land()
{
    _Drift->SetEnabled(false);
    EffectMgr::Instance().Return(GetNode());
}

void DamageEffect::Skip(float seconds)
{
    for (const Ref<Tween>& tween : _Flourish)
        tween->Skip(seconds);
    _Drift->Skip(seconds);
}

float DamageEffect::Seconds() const
{
    return _Drift->Duration();
}

} // namespace wl
