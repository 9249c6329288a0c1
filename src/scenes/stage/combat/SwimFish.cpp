#include "scenes/stage/combat/SwimFish.h"

#include "engine/render/Picture.h"
#include "model/stage/CatchReward.h"
#include "model/stage/Fish.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/FishingMgr.h"
#include "scenes/stage/combat/UnitCat.h"

#include <cmath>
#include <numbers>

namespace wl {

WL_ELEMENT(SwimFish);

namespace {

/// A living swim fish is half transparent; a struck one comes up whole.
constexpr float SwimmingAlpha = 0.5f;
constexpr float ColliderSize = 100; ///< At scale 1.
constexpr double BarSeconds = 2;
/// The width of the health bar's layout, and the scales it is shown at.
constexpr float GaugeWidth = 132, SmallestGauge = 0.4f, LargestGauge = 0.55f;
/// The bar tucks a little under the picture's lower edge, which is mostly fins.
constexpr float GaugeLift = 6;
/// The share of its crossing over which a swimmer comes out of the murk at the start, and goes back into it at the end.
constexpr float MurkShare = 0.08f;
/// A swimmer is drawn no wider than this, so that the larger ones, a few at a time, find room to pass each other.
constexpr float WidestSwimmer = 120;
/// The tint of the water's haze, which veils the farthest swimmers.
constexpr Color Haze = Color::Hex(0x9FB4E6);
/// Swimmers sway out of step, each at its own pace within this share of the drawn pace either way, so that a school
/// does not beat as one.
constexpr float SwayPaceShare = 0.2f;
/// A struck fish drifts to where the line is.
constexpr float CollectX = 170;
constexpr float CollectSeconds = 1;

/// The drawings of a species' family: the picture, then those named after it with "_2", "_3" and on. A fish wears
/// the one that its kin number comes to, in turn.
const Picture* OfFamily(const Picture* picture, int kin)
{
    int members = 1;
    while (Pictures::Find(fmt::format("{}_{}", picture->_Name, members + 1)))
        ++members;
    const int member = kin % members;
    return member == 0 ? picture : Pictures::Find(fmt::format("{}_{}", picture->_Name, member + 1));
}

} // namespace

void SwimFish::Bind(Layout& layout)
{
    _Collider = layout["Collider"];
    _Gauge = layout["Gauge"];
    _Formation = layout["Formation"];
    _ProgressBar = layout["Gauge/Health"];
    _Sprite = layout["Gauge/Element"];
    _Burst = layout["Burst"];
    _Trail = layout["Trail"];
    _Rise = layout["Rise"];
    _Faint = layout["Faint"];
    _Sway = layout["Sway"];
    _SwayPace = _Sway->Duration();
    _Swim->_OnFinished = [this](Tween&) { MoveStop(false); };
    _Faint->_OnFinished = [this](Tween&) { Reward(); };
    layout.OnClick("Collider", &SwimFish::OnClick);
}

void SwimFish::Init(const std::string& fishKey, float duration)
{
    for (const Ref<Tween>& tween : {_Rise, _Faint}) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    _Trail->Clear();
    _DebuffList.clear();
    _Struck = false;
    BeginLife(fishKey);
    CancelAllInvokes();
    ProgressBarHide();
    _Swim->SetDuration(duration);
    SetSkin();
    SetSway();
    SetCollider();
    MoveStart();
}

void SwimFish::SetSkin()
{
    const Picture* picture = OfFamily(Fish::GetTexture(_FishKey), _Kin);
    const Vec2 extent = picture->_Size * Fish::GetScale(_FishKey);
    _Texture->SetPicture(picture);
    _Texture->GetNode().SetSize(extent);
    _Texture->SetColor(Color().WithAlpha(SwimmingAlpha));
    // It swims at the size that it faints at, unless that is too wide.
    Node& faint = *_Faint->GetNode().Parent();
    _Size = std::min(faint.Scale().x, WidestSwimmer / extent.x);
    faint.SetScale(_Size);
    // The health bar hangs just under the fish, and is no wider than a small one needs.
    _Gauge->SetPosition({0, -extent.y / 2 + GaugeLift});
    _Gauge->SetScale(std::clamp(extent.x / GaugeWidth, SmallestGauge, LargestGauge));
    _Sprite->SetSprite(GetElementIcon(GetAttribute()));
}

void SwimFish::SetSway()
{
    // The step is taken from where the swimmer comes in, which its school scatters, so that a screen plays the same
    // each time. Only the look changes, so no draw of the game's dice is spent on it.
    const Vec2 from = Position();
    const float mix = std::abs(from.x * std::numbers::phi_v<float> + from.y * std::numbers::sqrt2_v<float>);
    const float step = std::fmod(mix * std::numbers::phi_v<float>, 1.0f);
    _Sway->SetDuration(_SwayPace * (1 + SwayPaceShare * (2 * step - 1)));
    _Sway->JumpTo(step);
    _Sway->PlayForward();
}

void SwimFish::SetCollider()
{
    _Collider->SetSize(Vec2(Fish::GetScale(_FishKey) * ColliderSize));
    _Collider->SetActive(true);
}

void SwimFish::MoveStart()
{
    const Vec2 from = Position();
    const bool leftward = from.x > 0;
    _Texture->SetFlip(!leftward); // The pictures face left.
    _Speed = (leftward ? -SwimDistance : SwimDistance) / _Swim->Duration();
    _Swim->SetMove(from, from + Vec2(leftward ? -SwimDistance : SwimDistance, 0));
    _Swim->Restart();
    _Crossing = true;
    LateUpdate();
}

void SwimFish::LateUpdate()
{
    if (!_Crossing)
        return;
    const float progress = _Swim->Progress();
    const float murk = std::clamp(std::min(progress, 1 - progress) / MurkShare, 0.0f, 1.0f);
    GetNode().SetAlpha(_Struck && progress < 0.5f ? 1.0f : murk);
}

void SwimFish::SetFormation(Vec2 offset, float size, float nearness)
{
    _Formation->SetPosition(offset);
    _Faint->GetNode().Parent()->SetScale(_Size * size);
    const float haze = 1 - std::clamp(nearness, 0.0f, 1.0f);
    _Texture->SetColor(Lerp(Color(), Haze, haze).WithAlpha(SwimmingAlpha));
}

float SwimFish::DrawnHeight() const
{
    return Position().y + _Formation->Position().y;
}

std::optional<Shoal::Mover> SwimFish::GetMover() const
{
    if (!_Crossing || !GetNode().IsActiveInHierarchy())
        return std::nullopt;
    const Node& picture = _Texture->GetNode();
    const Affine world = picture.WorldTransform();
    const float scale = GetNode().Parent()->WorldTransform()._X.x;
    return Shoal::Mover{world.Bounds(Rect::Around({0, 0}, picture.Size())), _Speed * scale,
                        (1 - _Swim->Progress()) * _Swim->Duration()};
}

void SwimFish::DamageEffect(DamageType type, double damage)
{
    _Struck = true;
    LateUpdate();
    UnitFish::DamageEffect(type, damage);
}

void SwimFish::MoveStop(bool)
{
    EndLife();
    FishingMgr::Instance().RemoveSwimFish(_FishKey, *this);
}

void SwimFish::SetProgressBar()
{
    _ProgressBar->SetValue(_HP / GetMaxHP());
    _Gauge->SetActive(true);
    Invoke("ProgressBarHide", BarSeconds, [this] { ProgressBarHide(); });
}

void SwimFish::ProgressBarHide()
{
    _Gauge->SetActive(false);
}

void SwimFish::Die()
{
    _DebuffList.clear(); // The end of a bind would set it swimming again.
    _Crossing = false;
    GetNode().SetAlpha(1);
    ProgressBarHide();
    _Texture->SetColor({});
    _Swim->SetEnabled(false);
    _Collider->SetActive(false);
    _Burst->Play();
    _Trail->Play();
    _Faint->Restart();
    ResourceMgr::PlayFX("SwimFishDie", false);
}

void SwimFish::Reward()
{
    FishingMgr::Instance().RewardSwimFish(_FishKey);
    _Swim->SetMove(Position(), {CollectX, Position().y});
    _Swim->SetDuration(CollectSeconds);
    _Swim->Restart();
    _Rise->Restart();
    CatchReward::MarkCaught(_FishKey);
}

void SwimFish::OnClick()
{
    if (FishingMgr::Instance().AllowsTapAttack())
        StartRoutine(Damage(UnitCat::Instance(), Skill::BasicAttack, 1));
}

} // namespace wl
