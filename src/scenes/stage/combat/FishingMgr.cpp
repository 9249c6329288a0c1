#include "scenes/stage/combat/FishingMgr.h"

#include "engine/Random.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Picture.h"
#include "model/stage/Fish.h"
#include "model/stage/Shoal.h"
#include "model/stage/Stage.h"
#include "model/stage/Targeting.h"
#include "scenes/core/Kit.h"
#include "scenes/core/parts/SimpleMover.h"
#include "scenes/stage/combat/ColleagueCat.h"
#include "scenes/stage/combat/HookedFish.h"
#include "scenes/stage/combat/Rope.h"
#include "scenes/stage/combat/SwimFish.h"
#include "scenes/stage/combat/UnitCat.h"
#include "scenes/stage/effects/EffectMgr.h"
#include "scenes/stage/guides/FailGuideMgr.h"

namespace wl {

namespace {

/// A range to draw from; whole numbers leave out its end.
template <class T>
struct Span {
    T _From, _To;

    T Draw() const { return Random::Range(_From, _To); }
};

constexpr Span<float> SpawnPause{0.5f, 1}, SummonPause{0.25f, 0.5f}, ScatterX{-50, 51};
constexpr Span<int> GroupHeight{0, 110}, ScatterY{0, 101}, CrossingSeconds{10, 21}, Side{0, 2};
constexpr float SpawnX = 400;

/// The room a swimmer's drawing takes beyond its picture, for its sway and tilt.
constexpr float SwayRoom = 6;
/// A school that passes behind the hooked fish hides it, and counts for that much longer than one behind a swimmer.
constexpr float HookedWeight = 6;
/// The size of a school at the top of the water, the farthest, and at the bottom, the nearest.
constexpr float FarthestSize = 0.58f, NearestSize = 1.04f;
/// How much of a school's depth is left to chance rather than to its speed, and how far its height may stray from
/// its depth, in the world's units.
constexpr float DepthFreedom = 0.3f, HeightFreedom = 24;
/// Kin numbers are drawn below this, which any family's count of drawings up to eight divides; and so many of a
/// school wear another drawing than the rest.
constexpr float KinTurns = 840, OddKinShare = 0.25f;
/// A school is no longer than this, so that it crosses the window nearly whole.
constexpr float WidestSchool = 400;

/// Swimmers lower in the water are nearer, and are drawn over those above them.
void KeepDepthOrder(SwimFish& fish)
{
    size_t index = 0;
    for (const Node& other : fish.GetNode().Parent()->Children()) {
        if (&other == &fish.GetNode())
            continue;
        if (const SwimFish* swimmer = other.Find<SwimFish>();
            other.IsActive() && swimmer && swimmer->DrawnHeight() < fish.DrawnHeight())
            break;
        ++index;
    }
    fish.GetNode().SetSiblingIndex(index);
}

} // namespace

void FishingMgr::BeforeBind(Attributes& attributes, Layout& layout)
{
    attributes.Read("swimTop", _SwimTop);
    attributes.Read("swimFloor", _SwimFloor);
    _Transform = {layout["Back"], layout["Swimmers"], layout["Front"]};
    _Background = layout.All("Background");
    _UnitFish = layout["Fish"];
    for (Node* colleague : layout.Named("Colleague"))
        _Colleague.emplace_back(colleague->Get<ColleagueCat>());
    layout["Cat/Line"].As<Rope>().SetEnds(layout["Cat/Tip"].As<Node>(), layout["Fish/Mouth"].As<Node>());
}

void FishingMgr::Hook(const std::string& fishKey, float size)
{
    _UnitFish->Init(fishKey, size);
    UnitCat::Instance().SetFish(fishKey, size);
}

// The fishing cycle, from top to bottom. Each motion of the cat ends in the next step; the scene's own steps are
// `CastingEnd`, `SetLanding`, `LandingEnd`, `SetFail` and `FailEnd`.
//
//   Idle, Landing  -> Casting   SetCasting   the cat casts, and then the scene's CastingEnd hooks a fish
//   Casting        -> Boss      EnterBoss    a boss's entrance, within CastingEnd
//   Casting, Boss  -> Fighting  SetFighting  the fish swims, the cat reels and attacks, until the fish dies
//   Fighting       -> Landing   LandFish     the scene's SetLanding, and the cat lands; then the scene's LandingEnd
//                                            pays and ends in CastAgain (the ready motion, then SetCasting) or
//                                            StopFishing
//   any but Fail   -> Fail      FailRun      the scene's SetFail, and the cat's fail motion; then the scene's FailEnd
//   any            -> Idle      SetIdle      the run is over

bool FishingMgr::Allows(FishingState state) const
{
    using enum FishingState;
    switch (state) {
    case Casting: return _FishingState == Idle || _FishingState == Landing;
    case Boss: return _FishingState == Casting;
    case Fighting: return _FishingState == Casting || _FishingState == Boss;
    case Landing: return _FishingState == Fighting;
    case Fail: return _FishingState != Fail;
    default: return true;
    }
}

bool FishingMgr::Enter(FishingState state)
{
    if (!Allows(state))
        return false;
    _FishingState = state;
    return true;
}

Action FishingMgr::Then(void (FishingMgr::*step)())
{
    return WhileAlive(*this, [this, step] { (this->*step)(); });
}

void FishingMgr::SetCasting()
{
    if (Enter(FishingState::Casting))
        UnitCat::Instance().SetCasting(Then(&FishingMgr::CastingEnd));
}

void FishingMgr::EnterBoss()
{
    Enter(FishingState::Boss);
}

void FishingMgr::SetFighting()
{
    if (!Enter(FishingState::Fighting))
        return;
    _UnitFish->MoveStart();
    UnitCat::Instance().SetIdle();
}

void FishingMgr::LandFish()
{
    if (!Allows(FishingState::Landing))
        return;
    SetLanding();
    Enter(FishingState::Landing);
    UnitCat::Instance().SetLanding(WhileAlive(*this, [this] { MoveStop(true); }), Then(&FishingMgr::LandingEnd));
}

void FishingMgr::CastAgain()
{
    UnitCat::Instance().SetReady(Then(&FishingMgr::SetCasting));
}

void FishingMgr::StopFishing()
{
    UnitCat::Instance().SetStop();
}

void FishingMgr::FailRun()
{
    if (!CanFail() || !Enter(FishingState::Fail))
        return;
    EffectMgr::Instance().ClearNumbers(); // The last blows would read as dealt after the fight was lost.
    SetFail();
    UnitCat::Instance().SetFail(Then(&FishingMgr::FailEnd));
}

void FishingMgr::SetIdle()
{
    Enter(FishingState::Idle);
    EffectMgr::Instance().ClearNumbers();
}

bool FishingMgr::AdvisesShop() const
{
    return FailGuideMgr::GetTypeByWins() == FailGuideMgr::Store;
}

void FishingMgr::QueueDefeatAdvice() const
{
    FailGuideMgr::Instance().Set_Open(AdvisesShop() ? FailGuideMgr::Store : FailGuideMgr::Explore);
}

void FishingMgr::SetHP(double hp)
{
    _UnitFish->SetHP(hp);
}

double FishingMgr::GetMaxHP() const
{
    return _UnitFish->GetMaxHP();
}

void FishingMgr::MoveStop(bool landing)
{
    _UnitFish->MoveStop(landing);
}

void FishingMgr::SetBackground()
{
    for (int layer = 0; layer < std::ssize(_Background); ++layer) {
        const Picture* picture = Stage::GetBG(layer);
        _Background[layer]->SetActive(picture != nullptr);
        _Background[layer]->SetPicture(picture);
    }
    for (const std::string& name : Stage::GetFO())
        if (auto* mover = Instantiate("FO/" + name, *_Transform.Back).Find<SimpleMover>())
            mover->Check();
    for (const std::string& name : Stage::GetFO2())
        Instantiate("FO/" + name, *_Transform.Front);
}

void FishingMgr::SetColleague()
{
    for (int colleague = 0; colleague < std::ssize(_Colleague); ++colleague)
        _Colleague[colleague]->SetColleague(colleague);
}

ColleagueCat* FishingMgr::FindColleague(int colleague) const
{
    return colleague < std::ssize(_Colleague) ? _Colleague[colleague].Get() : nullptr;
}

void FishingMgr::SetSwimFish()
{
    for (int i = 0; i < Stage::GetSwimFishCnt(); ++i)
        if (const std::string& key = Stage::GetSwimFishKey(i); !key.empty())
            _EnableSwimFish.push_back({key, {}});
    StartRoutine(CheckSwimFish());
}

Routine FishingMgr::CheckSwimFish()
{
    const auto hasRoom = [](const School& school) {
        return std::ssize(school._Fish) < Fish::GetLimit(school._FishKey);
    };
    for (;;) {
        if (const auto school = std::ranges::find_if(_EnableSwimFish, hasRoom); school != _EnableSwimFish.end())
            CreateSwimFish(*school);
        co_await Seconds(SpawnPause.Draw());
    }
}

void FishingMgr::AddSwimFish(int groups)
{
    if (!_EnableSwimFish.empty())
        StartRoutine(CheckAddSwimFish(groups));
}

Routine FishingMgr::CheckAddSwimFish(int groups)
{
    const int species = Random::Range(0, static_cast<int>(_EnableSwimFish.size()));
    for (int group = 0; group < groups; ++group) {
        CreateSwimFish(_EnableSwimFish[species]);
        co_await Seconds(SummonPause.Draw());
    }
}

void FishingMgr::CreateSwimFish(School& school)
{
    const int height = GroupHeight.Draw();
    const int duration = CrossingSeconds.Draw();
    const float side = Side.Draw() == 0 ? -SpawnX : SpawnX;
    std::vector<Shoal::Mover> others;
    for (const School& other : _EnableSwimFish)
        for (const Ref<SwimFish>& fish : other._Fish)
            if (const std::optional<Shoal::Mover> mover = fish->GetMover())
                others.push_back(*mover);
    // While the cat casts, the next fish will bite about where the last one fought, so a school keeps clear of that.
    if (const std::optional<Rect> hooked = _UnitFish->DrawnBox(); hooked && _FishingState == FishingState::Fighting)
        _HookedBox = hooked;
    if (_HookedBox && (_FishingState == FishingState::Fighting || _FishingState == FishingState::Casting))
        others.push_back({*_HookedBox, 0, static_cast<float>(duration), HookedWeight});

    std::vector<Vec2> places;
    std::vector<Ref<SwimFish>> members;
    std::vector<float> numbers{static_cast<float>(height), static_cast<float>(duration), side};
    // A school wears mostly one drawing of its species' family, with now and then one of its kin among it.
    Shoal::LookDice kinDice(Shoal::LookSeed(numbers));
    const int kin = static_cast<int>(kinDice.Range(0, KinTurns));
    Vec2 extent{};
    for (int left = Fish::GetRegen(school._FishKey); left > 0; --left) {
        const Vec2 position{side + ScatterX.Draw(), static_cast<float>(height + ScatterY.Draw())};
        auto& fish = EffectMgr::Instance().Take("Stage/SwimFish", *_Transform.Swimmers, position).Get<SwimFish>();
        fish.SetFormation({});
        fish.SetKin(kinDice.Chance(OddKinShare) ? kin + 1 : kin);
        fish.Init(school._FishKey, static_cast<float>(duration));
        if (const std::optional<Shoal::Mover> mover = fish.GetMover())
            extent = {std::max(extent.x, mover->_Box.Width() + SwayRoom),
                      std::max(extent.y, mover->_Box.Height() + SwayRoom)};
        places.push_back(position);
        numbers.insert(numbers.end(), {position.x, position.y});
        members.emplace_back(fish);
    }
    const uint64_t seed = Shoal::LookSeed(numbers);
    Shoal::LookDice look(seed);
    // The slower a school, the farther it swims: higher up the water, smaller and hazier, with now and then one out
    // of turn so that depth is not only a matter of speed.
    const float slowness = static_cast<float>(duration - CrossingSeconds._From) /
                           static_cast<float>(CrossingSeconds._To - 1 - CrossingSeconds._From);
    const float nearness = std::clamp(std::lerp(1 - slowness, look.Range(0, 1), DepthFreedom), 0.0f, 1.0f);
    const float size = std::lerp(FarthestSize, NearestSize, nearness);
    const float wanted = std::lerp(_SwimTop, _SwimFloor, nearness) + look.Range(-1, 1) * HeightFreedom;
    const Placed placed =
        PlaceSchool(places, extent, size, side > 0 ? -1 : 1, static_cast<float>(duration), wanted, seed + 1, others);
    // One that had to keep far off looks it.
    const float haze = placed._Size < size ? 0 : nearness;
    for (int member = 0; member < std::ssize(members); ++member) {
        members[member]->SetFormation(placed._Offset[member], placed._Size * placed._Sizes[member], haze);
        KeepDepthOrder(*members[member]);
        school._Fish.push_back(members[member]);
    }
}

FishingMgr::Placed FishingMgr::PlaceSchool(std::span<const Vec2> places, Vec2 extent, float size, float heading,
                                           float seconds, float wanted, uint64_t look,
                                           std::span<const Shoal::Mover> others) const
{
    // The school is laid out in the world, where its drawings have their own shape, and then taken back into the
    // water's units, which are wider than they are tall.
    Placed placed;
    if (places.empty())
        return placed;
    const Affine water = _Transform.Swimmers->WorldTransform();
    const Affine back = water.Inverse();
    Vec2 middle{};
    for (Vec2 place : places)
        middle += place / static_cast<float>(places.size());
    const Vec2 start = water.Apply(middle);
    const float speed = heading * SwimFish::SwimDistance * water._X.x / seconds;
    // Each school leaves room above or below it for one more of its kind, of any shape: a lone fish for a lone fish.
    const float halfWater = (_SwimTop - _SwimFloor - Shoal::Gap) / 2;
    const float keepFree = (places.size() > 1 ? halfWater : extent.y * NearestSize) + Shoal::Gap / 2;

    const Shoal::Laid laid =
        Shoal::Lay(static_cast<int>(places.size()), extent, size, FarthestSize, {WidestSchool, halfWater}, look,
                   {start.x, speed, seconds, wanted}, {_SwimFloor, _SwimTop, keepFree, others});
    placed._Size = laid._Size;
    for (int member = 0; member < std::ssize(places); ++member) {
        placed._Offset.push_back(
            back.Apply(Vec2{start.x + laid._Lag, laid._Course._Height} + laid._Members[member]._Place) -
            places[member]);
        placed._Sizes.push_back(laid._Members[member]._Size);
    }
    return placed;
}

void FishingMgr::RemoveSwimFish(const std::string& fishKey, SwimFish& fish)
{
    for (School& school : _EnableSwimFish)
        if (school._FishKey == fishKey)
            std::erase(school._Fish, Ref<SwimFish>(fish));
    EffectMgr::Instance().Return(fish.GetNode());
}

std::vector<Ref<Unit>> FishingMgr::GetTargetList(int skill) const
{
    const TargetType type = Skill::GetTargetType(skill);
    if (type == TargetType::Cat)
        return {UnitCat::Instance()};

    std::vector<Ref<Unit>> inReach;
    if (type == TargetType::HookedFish || type == TargetType::EveryFish)
        inReach.emplace_back(_UnitFish);
    if (type == TargetType::SwimFish || type == TargetType::EveryFish)
        for (const School& school : _EnableSwimFish)
            inReach.insert(inReach.end(), school._Fish.begin(), school._Fish.end());
    std::erase_if(inReach, [](const Ref<Unit>& fish) { return fish->GetHP() <= 0; });

    std::vector<Targeting::Candidate> candidates;
    candidates.reserve(inReach.size());
    for (const Ref<Unit>& fish : inReach)
        candidates.push_back({fish->GetKey(), fish->GetHP(), fish->GetMaxHP()});
    std::vector<Ref<Unit>> targets;
    for (const int chosen : Targeting::Choose(skill, candidates))
        targets.push_back(inReach[chosen]);
    return targets;
}

} // namespace wl
