/// The player's cat. The scene's `FishingMgr` plays its motions, each with the step of the fishing cycle that follows
/// it; while a fish is on, it attacks by itself. A scene with no needs of its own uses this class as it is.
#pragma once

#include "base/Enum.h"
#include "engine/scene/SingleTon.h"
#include "scenes/stage/combat/Unit.h"

namespace wl {

class BoneFollower;
class Label;
class ProgressBar;
class Skeleton;
class SkillSpeech;
class Sprite;
class Tween;

WL_ENUM(CatState, Stop, Casting, Idle, Rilling, Landing, Ready, Fail, Jump, Damage);

class UnitCat : public SingleTon<UnitCat, Unit> {
public:
    /// Builds the cat and its rod, at full health and at rest.
    void Init();
    void Set_Name();
    /// The picture that hangs on the hook during the landing, at `size` times its own.
    void SetFish(const std::string& fishKey, float size = 1);
    void SetRillingGold(double gold);

    /// The player's total, with the cat's buffs and debuffs.
    double GetStat(Stat stat) const;
    double GetMaxHP() const override;
    double GetDamage() const override;
    void SetProgressBar() override;

    CatState GetMotion() const { return _CatState; }
    /// Its name, health and reeling gold, under it on the pier.
    const Node& Labels() const { return *_Labels; }
    /// The reeling gold's plate over the cat's head, and whether it is shown.
    const Node& GoldPlate() const { return *_GoldPlate; }
    bool IsGoldShown() const { return _GoldPlate->IsActiveInHierarchy() && _GoldPlate->Parent()->Alpha() > 0; }
    /// What shrinks its figure while a panel lifts the view, where the scene has one.
    const std::vector<Ref<Tween>>& Lifts() const { return _Lifts; }
    void SetStop();
    void SetCasting(Action end);
    /// Holds the fish, and attacks again and again.
    void SetIdle();
    /// Reels the fish in; `surfaced` is called as it breaks the water, `end` when the motion is over.
    void SetLanding(Action surfaced, Action end);
    void SetReady(Action end);
    void SetDamage();
    void SetFail(Action end);

    bool UseSkill(int skill, double value) override;
    Routine Damage(Ref<Unit> attacker, int skill, double value) override;
    void Healing(double healing) override;
    void Buff(Unit& caster, int skill) override;

protected:
    struct Motion {
        std::string_view _Cat, _Rod, _Sound = {};
    };

    void BeforeBind(Attributes& attributes, Layout& layout) override;
    void BeforeAwake() override;
    void Update() override;

    virtual Motion GetAnimations(CatState state) const;
    /// The pace of the attacks and of getting ready for the next cast, in percent.
    virtual double AttackSpeed() const { return GetStat(Stat::atk_spd); }
    virtual double ReadySpeed() const { return GetStat(Stat::delay_dec); }
    /// After each bite that it takes.
    virtual void DamageEffect() {}

private:
    void CreateCat();
    void CreateFishingRod();
    /// A motion without an end action loops.
    void SetMotion(CatState state, Action end = {}, double speed = 1);
    void CheckMotion();
    void HandleEvent(std::string_view name);
    Routine Rilling();
    void RillingEnd();
    Routine HPGen();

    bool IsImmuneTo(Attribute element) const;
    void BuffActive(const UnitState& state) override;
    void BuffEnd(const UnitState& state) override;

    bool UseOnTargets(int skill, double value, const std::vector<Ref<Unit>>& targets);
    void ShortenCoolDowns(int skill);
    void PlayCast(int skill) const;
    void CheckCatDesc(int skill);

    struct {
        Ref<Label> RillingGold, Name;
    } _Label;
    struct {
        Ref<Sprite> Catch, Gold;
    } _Texture;
    struct {
        Ref<BoneFollower> Paw, Tip, Hook;
    } _BoneFollower;
    struct {
        Ref<Skeleton> Cat, Rod;
    } _Skeleton;
    Ref<Node> _Model, _Line;
    Ref<Node> _Labels, _GoldPlate, _GoldCoins;
    Ref<Node> _Rest;               ///< Holds the rod kept in the paw while the fishing one is put away.
    Ref<ProgressBar> _ProgressBar; ///< Only where fish bite back.
    Ref<Tween> _TweenAlpha;
    std::vector<Ref<Tween>> _Lifts;
    Ref<SkillSpeech> _Bubble;

    CatState _CatState = CatState::Stop;
    Action _MotionEnd;
    Action _Surfaced;
    RoutineHandle _Rilling, _HPGen;
};

} // namespace wl
