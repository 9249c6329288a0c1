#include "scenes/stage/effects/DamageEffect.h"

#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(DamageEffect);

namespace {

struct NumberStyle {
    Color _Color;
    float _FontSize;
};

/// In the order of `DamageType`.
constexpr NumberStyle Styles[] = {{Color::Hex(0xFFFFFF), 32}, {Color::Hex(0xFF0000), 40}, {Color::Hex(0xFF00FF), 46}};
constexpr float Drift = 100;

} // namespace

void DamageEffect::Bind(Layout& layout)
{
    _Label = layout["Number"];
    _Flourish = layout.All("Flourish");
    _Drift = layout["Drift"];
    _Drift->_OnFinished = [this](Tween&) { EffectMgr::Instance().Return(GetNode()); };
}

void DamageEffect::Set(DamageType type, const std::string& damage, bool onCat)
{
    const NumberStyle& style = Styles[static_cast<int>(type)];
    _Label->SetColor(style._Color);
    _Label->SetFontSize(style._FontSize);
    _Label->SetText(damage);

    const Vec2 from = Position() - Vec2(0, onCat ? Drift : 0);
    _Drift->SetMove(from, from + Vec2(onCat ? Drift : -Drift, 0));
    _Drift->Restart();
    for (const Ref<Tween>& tween : _Flourish)
        tween->Restart();
}

} // namespace wl
