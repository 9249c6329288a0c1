/// Base of the manager of every fishing scene: the state of the cycle (cast, fight, land), whose steps a scene fills
/// in, and what all scenes share: scenery, colleagues, swimming fish and the choice of a skill's targets.
///
/// Its layout is the template `FishingWorld`: `<FishingWorld scene="Lake" class="LakeMgr" cat="UnitCat"/>`.
#pragma once

#include "base/Enum.h"
#include "engine/scene/SingleTon.h"

namespace wl {

class ColleagueCat;
class HookedFish;
class Sprite;
class SwimFish;
class Unit;

WL_ENUM(FishingState, Idle, Casting, Boss, Fighting, Landing, Fail);

class FishingMgr : public SingleTon<FishingMgr> {
public:
    FishingState GetFishingState() const { return _FishingState; }
    /// Nothing leaves `Fail`.
    void SetCasting();
    void SetFighting();
    void SetIdle() { _FishingState = FishingState::Idle; }

    /// The end of the cast; it must lead to `SetFighting`.
    virtual void CastingEnd() = 0;
    /// The fish has died. Unless the run has failed, the cat lands it.
    virtual void SetLanding();
    /// It must lead to the cat's `SetReady` or `SetStop`.
    virtual void LandingEnd() = 0;
    virtual void SetFail() {}
    /// The end of the cat's fail motion.
    virtual void FailEnd() {}

    /// What a time skill does here.
    virtual void TimeStop(double /*seconds*/) {}
    virtual bool AllowsSummons() const { return false; }
    /// Whether a tap on a swimming fish is an attack, just now.
    virtual bool AllowsTapAttack() const { return false; }
    /// Pays for a swimming fish that was struck. The collection book is not its concern.
    virtual void RewardSwimFish(const std::string& /*fishKey*/) {}
    /// Has the stage give its advice after a defeat.
    void QueueDefeatAdvice() const;

    void SetHP(double hp);
    double GetMaxHP() const;
    void MoveStop(bool landing);

    void SetBackground();
    void SetColleague();
    /// Null in a scene that does not show the colleagues.
    ColleagueCat* FindColleague(int colleague) const;

    /// Starts the stage's fish swimming by.
    void SetSwimFish();
    /// Summons that many groups of one species.
    void AddSwimFish(int groups);
    void RemoveSwimFish(const std::string& fishKey, SwimFish& fish);

    std::vector<Ref<Unit>> GetTargetList(int skill) const;

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;

    /// Puts a fish of that species on the line, at `size` times its own. `SetFighting` comes next.
    void Hook(const std::string& fishKey, float size = 1);
    /// Whether the advice after a defeat points to the shop rather than to the side modes: to a beginner it does.
    virtual bool AdvisesShop() const;

    FishingState _FishingState = FishingState::Idle;
    Ref<HookedFish> _UnitFish;

private:
    struct School {
        std::string _FishKey;
        std::vector<Ref<SwimFish>> _Fish;
    };

    Routine CheckSwimFish();
    Routine CheckAddSwimFish(int groups);
    void CreateSwimFish(School& school);

    struct {
        Ref<Node> Back, Swimmers, Front;
    } _Transform;
    std::vector<Ref<Sprite>> _Background;
    std::vector<Ref<ColleagueCat>> _Colleague;
    std::vector<School> _EnableSwimFish;
};

} // namespace wl
