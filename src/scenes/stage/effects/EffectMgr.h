/// The pools of a fishing scene's short-lived objects, so that a fight makes and destroys nothing hit by hit, and the
/// queue that paces the rewards' fly-ins.
#pragma once

#include "engine/scene/SingleTon.h"
#include "model/core/Resource.h"
#include "model/stage/HitRules.h"

#include <deque>
#include <map>
#include <optional>

namespace wl {

class DamageEffect;
class PopupBase;
class RewardEffect;

class Particles;

class EffectMgr : public SingleTon<EffectMgr> {
public:
    /// Where the landed fish swings shows only in the picture, so undrawn its numbers are left where they are.
    EffectMgr() { StepOnlyWhenDrawn(LatePhase); }

    /// Shows the instance of a prefab that has been idle longest, or a new one, at `position` in `parent`.
    Node& Take(std::string_view prefab, Node& parent, Vec2 position = {0, 0});
    /// Hides what `Take` gave, and keeps it for the next time.
    void Return(Node& instance);
    /// Plays a particle effect, "Group/name", from a pool of its own, to which it returns by itself.
    void PlayParticles(std::string_view effect, Node& parent, Vec2 position = {0, 0});

    /// Each of these three has a setting that turns it off. A number on a fish rises beside `body`, the fish as drawn,
    /// rather than over it.
    void CreateDamageEffect(DamageType type, const std::string& damage, const Node& at, bool onCat,
                            const std::optional<Rect>& body = std::nullopt);
    void CreateSkillEffect(Node& target, const std::string& key);
    void AddReward(const Resource& reward);

    void AddRewards(const std::vector<Resource>& rewards);
    void CreateMissEffect(const Node& at, bool onCat, const std::optional<Rect>& body = std::nullopt);
    void CreateRillingGoldEffect(Node& at);
    /// Takes back every number in flight: what a fight showed does not stay over its end.
    void ClearNumbers();
    /// The list of gains hides while a screen lists them itself, and goes on showing after it.
    void ShowRewards(bool shown);
    /// The numbers keep clear of `node` while it shows: a stamp, a plate, a ring or a target to tap. With `hidden`,
    /// also while it alone is hidden, for what may appear under the numbers that are in flight. It is let go when
    /// destroyed.
    void KeepClear(Node& node, bool hidden = false);
    /// While a panel lifts the view, the cards below the water stand higher, and so does the lowest a number goes.
    void SetRaised(bool raised);

private:
    /// `floor`: the lowest a damage number goes, in the world, where the scene has plates below the water;
    /// `raisedFloor`: the same while the view is lifted.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void Update() override;
    void LateUpdate() override { LandUnderCatch(); }
    void LandUnderCatch();
    void CatchUp() override;

    /// A blow whose number is yet to fly: where it fell, in the world, and when.
    struct Blow {
        DamageType _Type;
        std::string _Damage;
        Vec2 _At;
        bool _OnCat;
        std::optional<Rect> _Body;
        Vec2 _Offset; ///< One of `NumberOffsets`, taken in turn.
        float _Delay; ///< Its wait in its volley.
        double _Time;
    };
    /// Sends its number on its way, clear of what is to be read.
    DamageEffect& Launch(const Blow& blow);
    /// Lets go of the unseen blows and rewards whose effects would have gone by now.
    void ForgetLanded();

    Node* TakeIdle(std::string_view name, Node& parent);
    Routine CheckReward();
    void CreateRewardEffect(const Resource& reward);
    RewardEffect& ShowReward(const Resource& reward);

    struct {
        Ref<Node> Numbers, Rewards;
    } _Transform;
    /// By the name of the prefab or effect, which is also the name of its instances.
    std::map<std::string, std::deque<Ref<Node>>, std::less<>> _Idle;
    std::vector<Ref<Particles>> _Playing;
    std::deque<Resource> _RewardList;
    RoutineHandle _CheckReward;
    int _NumbersShown = 0;
    /// The frame of the last number, and how many came before it in that frame.
    int64_t _VolleyFrame = -1;
    int _VolleyShown = 0;
    /// The blows of the frames that were not drawn, the first first.
    std::vector<Blow> _Unseen;
    /// How long a number flies, once one has been made.
    std::optional<float> _FlightSeconds;
    /// The rewards that came in while the frames were not drawn, the first first, with when each came.
    struct UnseenReward {
        Resource _Reward;
        double _Time;
    };
    std::vector<UnseenReward> _UnseenRewards;
    /// How long a reward shows, once one has been made.
    std::optional<float> _RewardSeconds;
    /// The cat's name, and its reeling gold over its head, which the numbers on fish keep clear of; none in a scene
    /// without a cat.
    Ref<Node> _Labels, _GoldPlate;
    /// The cat itself, where it can be touched, which they keep clear of too; and the fish that it lands.
    Ref<Node> _Cat, _Catch;
    struct Clear {
        Ref<Node> _Node;
        bool _Hidden = false;
    };
    std::vector<Clear> _KeepClear;
    /// The dialog that was in front at the last step, which the numbers in flight do not outlast.
    Ref<PopupBase> _FrontSheet;
    bool _GuideShown = false; ///< A guide's notice stands over the water.
    float _Floor = -ScreenHeight, _RaisedFloor = -ScreenHeight;
    /// `raisedPlatesEdge`: where the plates that `raisedFloor` keeps clear end to the right, when they do not span the
    /// view; `raisedOpenFloor`: the lowest a number goes beside them, while the view is lifted.
    float _RaisedPlatesEdge = ScreenWidth / 2;
    float _RaisedOpenFloor = -ScreenHeight;
    bool _Raised = false;
};

} // namespace wl
