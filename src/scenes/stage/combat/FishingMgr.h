/// Base of the manager of every fishing scene: the state of the cycle (cast, fight, land), whose steps a scene fills
/// in, and what all scenes share: scenery, colleagues, swimming fish and the choice of a skill's targets.
///
/// Its layout is the template `FishingWorld`: `<FishingWorld scene="Lake" class="LakeMgr" cat="UnitCat"/>`.
#pragma once

#include <span>

#include "base/Enum.h"
#include "engine/scene/SingleTon.h"
#include "model/stage/Shoal.h"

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

    // The cycle is driven from outside by these three, and goes on by itself with the ends of the cat's motions. The
    // state refuses what it does not allow: nothing leaves `Fail`.
    /// Casts. A screen starts the cycle with it.
    void SetCasting();
    /// The hooked fish has died: the cat lands it.
    void LandFish();
    /// The cat's health or the run's clock has run out, or the player leaves. Only where `CanFail` says so.
    void FailRun();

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

    // The steps of the cycle that a scene fills in, in their order.
    /// The cast has ended: a fish bites, and the step ends in `SetFighting`, after `EnterBoss` for a boss.
    virtual void CastingEnd() = 0;
    /// The landing starts, while the state is still `Fighting`.
    virtual void SetLanding() {}
    /// The fish is landed: the step ends in `CastAgain` or `StopFishing`.
    virtual void LandingEnd() = 0;
    /// Whether the run may fail just now. The main stage never does.
    virtual bool CanFail() const { return false; }
    /// The run has failed; the cat's fail motion follows.
    virtual void SetFail() {}
    /// The end of the cat's fail motion.
    virtual void FailEnd() {}

    // What those steps may do.
    /// A boss's entrance starts, before the fight.
    void EnterBoss();
    /// The fish swims, and the cat reels it in and attacks it until it dies.
    void SetFighting();
    /// The cat gets ready, and casts again.
    void CastAgain();
    /// The cat stops fishing, in the state that it is in.
    void StopFishing();
    /// The run is over.
    void SetIdle();

    /// Puts a fish of that species on the line, at `size` times its own. `SetFighting` comes next.
    void Hook(const std::string& fishKey, float size = 1);
    /// Whether the advice after a defeat points to the shop rather than to the side modes: to a beginner it does.
    virtual bool AdvisesShop() const;

    Ref<HookedFish> _UnitFish;

private:
    struct School {
        std::string _FishKey;
        std::vector<Ref<SwimFish>> _Fish;
    };

    Routine CheckSwimFish();
    Routine CheckAddSwimFish(int groups);
    void CreateSwimFish(School& school);
    /// Where each new swimmer's drawing sits from where it stands, and its size in its school; and the school's size.
    struct Placed {
        std::vector<Vec2> _Offset;
        std::vector<float> _Sizes;
        float _Size = 1;
    };
    /// Lays a school out as `look` throws, at `size` times the members' `extent` or smaller, at a height as near to
    /// `wanted` as keeps it apart from what swims.
    Placed PlaceSchool(std::span<const Vec2> places, Vec2 extent, float size, float heading, float seconds,
                       float wanted, uint64_t look, std::span<const Shoal::Mover> others) const;
    /// Whether the state may go on to that one.
    bool Allows(FishingState state) const;
    /// Goes on to that state, if it may.
    bool Enter(FishingState state);
    /// Runs a step of the cycle at the end of a motion of the cat.
    Action Then(void (FishingMgr::*step)());

    struct {
        Ref<Node> Back, Swimmers, Front;
    } _Transform;
    std::vector<Ref<Sprite>> _Background;
    std::vector<Ref<ColleagueCat>> _Colleague;
    std::vector<School> _EnableSwimFish;
    /// Where the hooked fish was last drawn while it fought.
    std::optional<Rect> _HookedBox;
    /// The heights in the world between which swimmers are drawn: below the pier's posts, above the plates.
    float _SwimTop = -64, _SwimFloor = -310;
    FishingState _FishingState = FishingState::Idle;
};

} // namespace wl
