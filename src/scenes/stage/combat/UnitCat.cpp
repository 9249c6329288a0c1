// The cat's figure and its motions. Its stats and wounds are in UnitCatHealth.cpp, and its skills in UnitCatSkills.cpp.
#include "scenes/stage/combat/UnitCat.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/render/Picture.h"
#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/core/PowerFactor.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/growth/Skin.h"
#include "model/stage/Fish.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/SkillSpeech.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

// Plays the cat and its rod as two skeletons that change motion together, and runs the fishing
// loop on top of them. Every motion goes through SetMotion, which holds at most one end action,
// and CheckMotion runs that action from Update once the cat's animation is complete. While
// fishing, SetIdle starts a timed wait, the wait leads to a reel, and the reel's end strikes and
// goes back to SetIdle. Landing has a second signal, an event in the rod's animation, which shows
// the catch before the motion is over.
WL_ELEMENT(UnitCat);

namespace {

/// Raised by the rod's landing animations as the catch breaks the surface.
constexpr std::string_view SurfaceEvent = "1";

} // namespace

void UnitCat::BeforeBind(Attributes& attributes, Layout& layout)
{
    Unit::BeforeBind(attributes, layout);
    // These groups are filled by position, so the order here must match the order of their fields.
    _Label = {layout["RillingGold"], layout["Name"]};
    _Texture = {layout["Catch"], layout["Gold"]};
    _BoneFollower = {layout["Paw"], layout["Tip"], layout["Hook"]};
    _Model = layout["Model"];
    _Rest = layout["Rest"];
    _Labels = layout["Labels"];
    _GoldPlate = layout["GoldPlate"];
    _GoldCoins = layout["GoldCoins"];
    _Line = layout["Line"];
    _ProgressBar = layout.Optional("Health");
    _TweenAlpha = layout["GoldFade"];
    for (Node* lift : layout.Named("CatLift"))
        _Lifts.emplace_back(lift->Get<Tween>());
    _Bubble = layout["Speech"];
}

void UnitCat::BeforeAwake()
{
    SingleTon::BeforeAwake();
    PowerFactor::_CatStat.Answer(*this, [this](Stat stat) { return GetStat(stat); });
    Skill::_OnMultiShot.Connect(
        *this, [this](const std::string& effect) { EffectMgr::Instance().CreateSkillEffect(GetAnchor(), effect); });
}

void UnitCat::Init()
{
    Set_Name();
    _Texture.Gold->SetPicture(Item::GetTexture(Item::Gold));
    SetHP(GetMaxHP());
    _HPGen = StartRoutine(HPGen());
    // The cat comes first, as the rod is built under the paw that follows its bone, and SetStop
    // comes last, as it animates both.
    CreateCat();
    CreateFishingRod();
    SetStop();
}

void UnitCat::CreateCat()
{
    _Skeleton.Cat = Skeleton::Create(*_Model, "Cat", Skin::GetPrefab(Player::GetSkin()));
    _BoneFollower.Paw->Attach(*_Skeleton.Cat, "ROD");
}

void UnitCat::CreateFishingRod()
{
    const std::string& skin = FishingRodSkin::GetPrefab(Player::GetFishingRodSkin());
    _Skeleton.Rod = Skeleton::Create(_BoneFollower.Paw->GetNode(), "Rod", skin);
    _BoneFollower.Tip->Attach(*_Skeleton.Rod, "g2");
    _BoneFollower.Hook->Attach(*_Skeleton.Rod, "g");
    _Skeleton.Rod->_OnEvent.Connect(*this, &UnitCat::HandleEvent);
    // While the cat gets ready the fishing rod is put away; the cat keeps this one, still, in its paw.
    _Rest->DestroyChildren();
    Skeleton::Create(*_Rest, "Rod", skin).SetAnimation("stop", true);
}

void UnitCat::Set_Name()
{
    _Label.Name->SetText(Player::GetName());
}

// Places the picture so that the fish's mouth, not its centre, lands on the species' position.
// With no rotation, a mouth at (-40, 10) and a size of 2 give (-80, 20), so for a position of (5,
// 0) the centre goes to (85, -20).
void UnitCat::SetFish(const std::string& fishKey, float size)
{
    const Picture* picture = Fish::GetTexture(fishKey);
    _Texture.Catch->SetPicture(picture);
    _Texture.Catch->GetNode().SetSize({std::trunc(picture->_Size.x * size), std::trunc(picture->_Size.y * size)});
    const Vec2 mouth = Rotated(HookedFish::GetMouth(*picture) * size, _Texture.Catch->GetNode().Rotation());
    _Texture.Catch->SetPosition(Fish::GetPosition(fishKey) - mouth);
}

void UnitCat::SetRillingGold(double gold)
{
    _Label.RillingGold->SetText(CSVMgr::GetString("RillingGold", SystemMgr::GetDoubleString(gold, true)));
    _TweenAlpha->Restart();
    // The coins rise from the head into the gold over it.
    EffectMgr::Instance().CreateRillingGoldEffect(*_GoldCoins);
}

void UnitCat::Update()
{
    CheckMotion();
    // The reeling gold gives way while a panel lifts the view, where it would ride up under the top bar, and while
    // the cat speaks from over it; its value and its fade go on unseen.
    const bool lifted = std::ranges::any_of(_Lifts, [](const Ref<Tween>& lift) { return lift->Progress() > 0; });
    _GoldPlate->SetActive(!lifted && !_Bubble->IsSpeaking());
    // The override has to pass the call on, or the cat's buffs and debuffs would stop ticking.
    Unit::Update();
}

UnitCat::Motion UnitCat::GetAnimations(CatState state) const
{
    switch (state) {
    case CatState::Casting: return {"cat_casting", "casting", "CastingStart"};
    case CatState::Idle: return {"cat_idle", "idle"};
    case CatState::Rilling: return {"cat_reeling04_short", "reeling04_short"};
    case CatState::Landing: return {"cat_landing", "landing"};
    case CatState::Ready: return {"cat_prepare", "stop", "CastingReady"};
    case CatState::Fail: return {"cat_fail", "fail"};
    case CatState::Jump: return {"cat_fish_jump", "fish_jump"};
    case CatState::Damage: return {"damage", "idle"};
    default: return {"cat_stop", "stop"};
    }
}

// With an end action the motion plays once; with an empty one it loops. The action of a motion
// that is cut short is replaced here without being run.
void UnitCat::SetMotion(CatState state, Action end, double speed)
{
    // A reel still waiting for its turn would otherwise break into the new motion.
    _Rilling.Stop();
    _MotionEnd = std::move(end);
    _CatState = state;
    const Motion motion = GetAnimations(state);
    ResourceMgr::PlayFX(motion._Sound);
    _Skeleton.Rod->SetActive(state != CatState::Ready);
    _Rest->SetActive(state == CatState::Ready);
    _Skeleton.Cat->SetAnimation(motion._Cat, !_MotionEnd, static_cast<float>(speed));
    _Skeleton.Rod->SetAnimation(motion._Rod, !_MotionEnd, static_cast<float>(speed));
}

void UnitCat::CheckMotion()
{
    // The action is taken out before it runs, because it may set a new motion with its own end, as
    // RillingEnd does through SetIdle, and clearing afterwards would wipe that one.
    if (_MotionEnd && _Skeleton.Cat->IsComplete())
        std::exchange(_MotionEnd, {})();
}

void UnitCat::HandleEvent(std::string_view name)
{
    if (name != SurfaceEvent)
        return;
    // The line goes at this event in any motion, but the catch shows only in a landing.
    _Line->SetActive(false);
    if (_CatState != CatState::Landing)
        return;
    _Texture.Catch->SetActive(true);
    if (_Surfaced)
        std::exchange(_Surfaced, {})();
}

void UnitCat::SetStop()
{
    _Texture.Catch->SetActive(false);
    _Line->SetActive(false);
    SetMotion(CatState::Stop);
}

void UnitCat::SetCasting(Action end)
{
    SetMotion(CatState::Casting, std::move(end));
}

void UnitCat::SetIdle()
{
    _Texture.Catch->SetActive(false);
    _Line->SetActive(true);
    SetMotion(CatState::Idle);
    // Started after SetMotion, which stops whatever routine this handle holds.
    _Rilling = StartRoutine(Rilling());
}

Routine UnitCat::Rilling()
{
    // A percentage: at 200 the wait is half a second and the reel plays at double speed. It is
    // read anew for each reel.
    const double speed = AttackSpeed() / 100;
    co_await Seconds(1 / speed);
    // This stops the handle of the very routine that is running, so it stays the last step.
    SetMotion(
        CatState::Rilling, [this] { RillingEnd(); }, speed);
}

void UnitCat::RillingEnd()
{
    UseSkill(Skill::BasicAttack, 1);
    SetIdle();
}

void UnitCat::SetLanding(Action surfaced, Action end)
{
    // Runs at the rod's surface event, while `end` waits for the cat's animation to complete.
    _Surfaced = std::move(surfaced);
    SetMotion(CatState::Landing, std::move(end));
}

void UnitCat::SetReady(Action end)
{
    _Texture.Catch->SetActive(false);
    SetMotion(CatState::Ready, std::move(end), ReadySpeed() / 100);
}

void UnitCat::SetDamage()
{
    // A hit during the wait or the reel costs that strike, since SetIdle begins the wait from the
    // start.
    SetMotion(CatState::Damage, [this] { SetIdle(); });
}

void UnitCat::SetFail(Action end)
{
    _Texture.Catch->SetActive(false);
    _Line->SetActive(false);
    SetMotion(CatState::Fail, std::move(end));
}

} // namespace wl
