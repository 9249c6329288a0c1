#include "scenes/stage/effects/DamageEffect.h"

#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(DamageEffect);

namespace {

constexpr float Drift = 100;

} // namespace

void DamageEffect::Bind(Layout& layout)
{
    _Label = layout.All("Number");
    _Flourish = layout.All("Flourish");
    _Drift = layout["Drift"];
    _Drift->_OnFinished = [this](Tween&) { EffectMgr::Instance().Return(GetNode()); };
}

void DamageEffect::Set(DamageType type, const std::string& damage, bool onCat)
{
    const Ref<Label>& shown = _Label.at(static_cast<size_t>(type));
    for (const Ref<Label>& label : _Label)
        label->SetActive(label == shown);
    shown->SetText(damage);

    const Vec2 from = Position() - Vec2(0, onCat ? Drift : 0);
    _Drift->SetMove(from, from + Vec2(onCat ? Drift : -Drift, 0));
    _Drift->Restart();
    for (const Ref<Tween>& tween : _Flourish)
        tween->Restart();
}

} // namespace wl
