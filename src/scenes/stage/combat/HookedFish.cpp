#include "scenes/stage/combat/HookedFish.h"

#include <glm/common.hpp>

#include "engine/animation/Tween.h"
#include "engine/layout/Attributes.h"
#include "engine/render/Picture.h"
#include "model/stage/CatchReward.h"
#include "model/stage/Fish.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(HookedFish);

namespace {

constexpr float SweepDistance = 100;
constexpr float SweepSeconds = 1;
/// Where the mouth is, as shares of the picture's size: behind the front of what is drawn, and above the middle.
constexpr Vec2 MouthShare{0.08f, -0.08f};
constexpr float GaugeGap = 14;
/// How long a fight number flies, as its layout has it.
constexpr float NumberFlight = 0.9f;

} // namespace

void HookedFish::BeforeBind(Attributes& attributes, Layout& layout)
{
    UnitFish::BeforeBind(attributes, layout);
    attributes.Read("reelingGold", _GathersGold);
    _Swimmer = layout["Swimmer"];
    _Mouth = layout["Mouth"];
    _Splash = layout["Splash"];
    _Appear = layout["Appear"];
    _Turn = layout["Turn"];
    _Gauge = layout.Optional("Gauge");
    _Lift = layout.Optional("FishLift");
    _ProgressBar = layout.Optional("Gauge/Health");
    _Sprite = layout.Optional("Gauge/Element");
}

Vec2 HookedFish::GetMouth(const Picture& picture)
{
    return (Vec2(picture._Inked._Min.x - 0.5f, 0) + MouthShare) * picture._Size;
}

void HookedFish::Init(const std::string& fishKey, float size)
{
    BeginLife(fishKey);
    _RillingGold = 0;

    const Picture* picture = Fish::GetTexture(fishKey);
    const Vec2 extent = picture->_Size * size;
    _Texture->SetPicture(picture);
    _Texture->GetNode().SetSize(extent);
    _Mouth->SetPosition(GetMouth(*picture) * size);
    ToastMgr::KeepClear(_Texture->GetNode()); // A notice over the water leaves the fight in view.
    if (_Gauge) {
        _Gauge->SetPosition({0, -extent.y / 2 - GaugeGap});
        _Sprite->SetSprite(GetElementIcon(GetAttribute()));
        _ProgressBar->SetValue(1);
        // The numbers of the fight land beside its health bar, not over it.
        if (EffectMgr* effects = EffectMgr::Find())
            effects->KeepClear(*_Gauge);
    }
}

void HookedFish::MarkCaught() const
{
    CatchReward::MarkCaught(_FishKey);
}

void HookedFish::Update()
{
    UnitFish::Update();
    if (_Turn->IsForward() != _Swim->IsForward())
        _Turn->Play(_Swim->IsForward());
}

void HookedFish::SetProgressBar()
{
    if (_ProgressBar)
        _ProgressBar->SetValue(_HP / GetMaxHP());
}

void HookedFish::MoveStart()
{
    Sweep(SweepDistance, SweepSeconds);
}

void HookedFish::Sweep(float distance, float seconds)
{
    _Swim->SetMove({0, 0}, {distance, 0});
    _Swim->SetDuration(seconds);
    _Swimmer->SetActive(true);
    _Appear->Restart();
}

void HookedFish::MoveStop(bool landing)
{
    if (landing)
        WaterDrop();
    if (!_Swim->IsForward())
        _Swim->PlayForward();
    _Swim->ResetToBeginning();
    _Swimmer->SetActive(false);
}

void HookedFish::Escape()
{
    _Appear->PlayReverse();
}

void HookedFish::WaterDrop()
{
    _Splash->SetPosition({_Swimmer->Position().x, _Splash->Position().y});
    _Splash->Play();
}

void HookedFish::DamageEffect(DamageType type, double damage)
{
    UnitFish::DamageEffect(type, damage);
    if (!_GathersGold)
        return;
    _RillingGold = HitRules::AddRillingGold(_RillingGold, damage);
    UnitCat::Instance().SetRillingGold(_RillingGold);
}

std::optional<Rect> HookedFish::NumberBox() const
{
    std::optional<Rect> box = DrawnBox();
    if (!box)
        return box;
    // Its health bar and the element's icon at the bar's end are read while it fights.
    if (_Gauge && _Gauge->IsActiveInHierarchy())
        box = box->Union(_Gauge->WorldBounds());
    if (_Sprite && _Sprite->GetNode().IsActiveInHierarchy())
        box = box->Union(_Sprite->GetNode().WorldBounds());
    // It sweeps on while the number rises: the number keeps off the way that the sweep can take it in that time,
    // either way, since the sweep turns back at its ends; a slow sweep leaves it room near the fish.
    if (const auto& move = _Swim->GetMove(); move && _Swim->IsPlaying()) {
        const Vec2 at = _Swimmer->Position();
        const Vec2 low = glm::min(move->first, move->second), high = glm::max(move->first, move->second);
        const float share = _Swim->Duration() > NumberFlight ? NumberFlight / _Swim->Duration() : 1;
        const Vec2 reach = (high - low) * share;
        box = Rect{box->_Min + glm::max(low, at - reach) - at, box->_Max + glm::min(high, at + reach) - at};
    }
    return box;
}

void HookedFish::Die()
{
    ResourceMgr::PlayFX(GetDeathSound());
    FishingMgr::Instance().LandFish();
}

} // namespace wl
