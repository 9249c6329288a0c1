#include "scenes/stage/effects/EffectMgr.h"

#include <glm/common.hpp>

#include "engine/animation/Particles.h"
#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "model/core/PrefsMgr.h"
#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"
#include "scenes/core/Popup.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/stage/effects/DamageEffect.h"
#include "scenes/stage/effects/RewardEffect.h"

namespace wl {

WL_ELEMENT(EffectMgr);

namespace {

constexpr double RewardPause = 0.1;
/// Numbers start from these in turn, so that those of one volley can all be read.
constexpr Vec2 NumberOffsets[] = {{0, 0}, {124, 44}, {-124, -44}, {124, -44}, {-124, 44}};
/// The numbers of one volley come up one after another, this many seconds apart, so that each is seen to land.
constexpr float VolleyStagger = 0.08f;
/// Where the effects are drawn: the sky and the water, clear of the top bars and plates and of the bars below.
constexpr Rect EffectRoom{{-ScreenWidth / 2, -ScreenHeight / 2 + 160}, {ScreenWidth / 2, ScreenHeight / 2 - 280}};
/// While a panel lifts the view the sky's buttons are put away, and the numbers have the sky down from the top bar:
/// room above a fish that the lift brings near the pier's labels, beside the balances that it lifts there.
constexpr float RaisedRoomTop = ScreenHeight / 2 - 112;
/// The round buttons that stay down the right of the sky then, which the numbers keep off.
constexpr Rect RaisedButtons{{ScreenWidth / 2 - 110, ScreenHeight / 2 - 290}, {ScreenWidth / 2, ScreenHeight / 2}};
/// How far inside it a number keeps: the screen's margin of 20 and, beyond it, the number's outline and the overshoot
/// of its pop.
constexpr float NumberInset = 26;
/// The gap a number keeps from the cat's name and reeling gold.
constexpr float LabelGap = 6;
/// The space kept between the flights of two numbers: the outline and the pop of each, which reach past its flight,
/// and a clear gap between them.
constexpr float NumberGap = 20;
/// How far from the blow a number may start before a shorter flight is tried, which may fit nearer.
constexpr float FarFromBlow = 100;
/// How many moves a number makes at most to clear what it would cover.
constexpr int ClearingMoves = 3;
/// A burst on a fish that is still coming in is drawn at the edge, about this far inside it.
constexpr float BurstInset = 90;
constexpr std::string_view NumberPrefab = "Stage/DamageEffect";
constexpr std::string_view RewardPrefab = "Stage/RewardEffect";

/// A room too small for it keeps the point at its lower left.
Vec2 Inside(const Rect& room, Vec2 point)
{
    return glm::max(room._Min, glm::min(point, room._Max));
}

/// The box of `NumberOffsets`.
Rect NumberSpread()
{
    Rect spread{NumberOffsets[0], NumberOffsets[0]};
    for (Vec2 offset : NumberOffsets)
        spread = spread.Union({offset, offset});
    return spread;
}

/// The highest top of the open screens' papers, as the screen shows it, from its centre.
std::optional<float> PaperTop()
{
    std::optional<float> top;
    for (const PopupBase* screen : PopupMgr::Papers()) {
        const Node* paper = screen->Paper();
        if (!paper || !paper->IsActiveInHierarchy())
            continue;
        const Camera* camera = Camera::OfLayer(paper->Layer());
        const float shown = paper->WorldBounds()._Max.y - (camera ? camera->GetNode().WorldPosition().y : 0);
        top = std::max(top.value_or(shown), shown);
    }
    return top;
}

} // namespace

void EffectMgr::Load(Attributes& attributes)
{
    attributes.Read("floor", _Floor);
    _RaisedFloor = _Floor;
    attributes.Read("raisedFloor", _RaisedFloor);
    attributes.Read("raisedPlatesEdge", _RaisedPlatesEdge);
    attributes.Read("raisedOpenFloor", _RaisedOpenFloor);
}

void EffectMgr::Bind(Layout& layout)
{
    _Transform = {layout["Numbers"], layout["Rewards"]};
    if (Node* world = GetNode().Parent()) {
        if (const std::vector<Node*> labels = Layout::Search(*world, "Cat/Labels"); !labels.empty())
            _Labels = labels.front();
        if (const std::vector<Node*> cat = Layout::Search(*world, "Cat/Body"); !cat.empty())
            _Cat = cat.front();
        if (const std::vector<Node*> gold = Layout::Search(*world, "Cat/GoldPlate"); !gold.empty())
            _GoldPlate = gold.front();
        if (const std::vector<Node*> landed = Layout::Search(*world, "Cat/Catch"); !landed.empty())
            _Catch = landed.front();
    }
}

Node* EffectMgr::TakeIdle(std::string_view name, Node& parent)
{
    const auto pool = _Idle.find(name);
    if (pool == _Idle.end() || pool->second.empty())
        return nullptr;
    Node& instance = *pool->second.front();
    pool->second.pop_front();
    if (instance.Parent() != &parent)
        instance.SetParent(parent);
    instance.SetActive(true);
    return &instance;
}

Node& EffectMgr::Take(std::string_view prefab, Node& parent, Vec2 position)
{
    Node* instance = TakeIdle(prefab, parent);
    if (!instance) {
        instance = &Instantiate(prefab, parent);
        instance->SetName(std::string(prefab));
    }
    instance->SetPosition(position);
    return *instance;
}

void EffectMgr::Return(Node& instance)
{
    instance.SetActive(false);
    _Idle[instance.Name()].emplace_back(instance);
}

void EffectMgr::PlayParticles(std::string_view effect, Node& parent, Vec2 position)
{
    Node* idle = TakeIdle(effect, parent);
    Particles& particles = idle ? idle->Get<Particles>() : Particles::Create(parent, effect);
    particles.SetPosition(position);
    particles.GetNode().SetWorldPosition(Inside(EffectRoom.Grown(-BurstInset), particles.GetNode().WorldPosition()));
    particles.Play();
    _Playing.emplace_back(particles);
}

void EffectMgr::Update()
{
    // They are watched from here, since a fish that leaves hides the effects on it and would stop their own steps.
    std::erase_if(_Playing, [this](const Ref<Particles>& particles) {
        if (particles->IsPlaying())
            return false;
        Return(particles->GetNode());
        return true;
    });
    // Numbers still in flight as a dialog comes to the front land at once, as no new one shows behind it.
    if (PopupBase* front = PopupMgr::FrontSheet(); front != _FrontSheet.Get()) {
        _FrontSheet = front;
        if (front)
            ClearNumbers();
    }
    // So do they as a guide's notice opens over the water, where they would rise half hidden from under its card.
    const GuideToastMgr* guide = GuideToastMgr::Find();
    if (const bool shown = guide && guide->isActive(); shown != _GuideShown) {
        _GuideShown = shown;
        if (shown)
            ClearNumbers();
    }
}

void EffectMgr::LandUnderCatch()
{
    // The fish that the cat lands swings up over the water on its line, and a number still rising where it passes
    // lands then, rather than lie across it.
    if (_Catch && _Catch->IsActiveInHierarchy()) {
        const Rect caught = _Catch->WorldBounds();
        std::vector<Ref<DamageEffect>> crossed;
        for (Node& child : _Transform.Numbers->Children())
            if (DamageEffect* number = child.Find<DamageEffect>();
                number && child.IsActive() && number->Flight().Overlaps(caught))
                crossed.emplace_back(*number);
        for (const Ref<DamageEffect>& number : crossed)
            number->Land();
    }
}

void EffectMgr::CreateDamageEffect(DamageType type, const std::string& damage, const Node& at, bool onCat,
                                   const std::optional<Rect>& body)
{
    // Behind a dialog the fight is shaded, and its numbers would show through under the pills beside the dialog.
    if (!PrefsMgr::GetDamageEffect() || PopupMgr::FrontSheet())
        return;
    _NumbersShown = (_NumbersShown + 1) % static_cast<int>(std::size(NumberOffsets));
    _VolleyShown = _VolleyFrame == Time::Frame() ? _VolleyShown + 1 : 0;
    _VolleyFrame = Time::Frame();
    Blow blow{._Type = type,
              ._Damage = damage,
              ._At = at.WorldPosition(),
              ._OnCat = onCat,
              ._Body = body,
              ._Offset = NumberOffsets[onCat ? 0 : _NumbersShown],
              ._Delay = onCat ? 0 : static_cast<float>(_VolleyShown) * VolleyStagger,
              ._Time = Time::Elapsed()};
    // Undrawn, no one sees a number fly: the room for it is found as the picture catches up, if it is in flight then.
    if (!IsDrawn()) {
        ForgetLanded();
        _Unseen.push_back(std::move(blow));
        return;
    }
    Launch(blow);
}

void EffectMgr::CatchUp()
{
    ForgetLanded();
    const auto age = [](double time) { return static_cast<float>(Time::Elapsed() - time); };
    for (const Blow& blow : std::exchange(_Unseen, {}))
        Launch(blow).Skip(age(blow._Time));
    for (const UnseenReward& unseen : std::exchange(_UnseenRewards, {}))
        ShowReward(unseen._Reward).Skip(age(unseen._Time));
    LandUnderCatch();
}

void EffectMgr::ForgetLanded()
{
    const double now = Time::Elapsed();
    if (!_Unseen.empty()) {
        if (!_FlightSeconds) {
            Node& probe = Take(NumberPrefab, *_Transform.Numbers);
            _FlightSeconds = probe.Get<DamageEffect>().Seconds();
            Return(probe);
        }
        std::erase_if(_Unseen, [&](const Blow& blow) { return now - blow._Time >= blow._Delay + *_FlightSeconds; });
    }
    if (!_UnseenRewards.empty()) {
        if (!_RewardSeconds) {
            Node& probe = Take(RewardPrefab, *_Transform.Rewards);
            _RewardSeconds = probe.Get<RewardEffect>().Seconds();
            Return(probe);
        }
        std::erase_if(_UnseenRewards,
                      [&](const UnseenReward& unseen) { return now - unseen._Time >= *_RewardSeconds; });
    }
}

DamageEffect& EffectMgr::Launch(const Blow& blow)
{
    const bool onCat = blow._OnCat;
    const Vec2 at = blow._At, offset = blow._Offset;
    DamageEffect& number = Take(NumberPrefab, *_Transform.Numbers).Get<DamageEffect>();
    const Rect spread = onCat ? Rect{} : NumberSpread();
    Rect room = EffectRoom.Grown(-NumberInset);
    if (_Raised)
        room._Max.y = RaisedRoomTop - NumberInset;
    // While the view is lifted, the gold and the guide lie at the left only: beside them the water is open down to
    // the panel, and a number is moved out from over them rather than up, where it would land on the cat.
    const bool besidePlates = _Raised && _RaisedPlatesEdge < ScreenWidth / 2;
    room._Min.y = std::max(room._Min.y, besidePlates ? _RaisedOpenFloor : _Raised ? _RaisedFloor : _Floor);
    // The room's top is where the screen's bars end, wherever the camera has moved the world.
    const Camera* camera = Camera::OfLayer(_Transform.Numbers->Layer());
    const Vec2 viewed = camera ? Vec2(0, camera->GetNode().WorldPosition().y) : Vec2(0);
    room._Max.y = std::max(room._Min.y, room._Max.y + viewed.y);
    // While a page is open the scene shows down to its paper, wherever its height puts the paper's top. A page that
    // leaves no room below the sky's top hides the fight, and the numbers with it.
    if (_Raised)
        if (const std::optional<float> top = PaperTop(); top && *top + viewed.y + LabelGap < room._Max.y)
            room._Min.y = std::max(room._Min.y, *top + viewed.y + LabelGap);
    const bool labelsShown = _Labels && !onCat && _Labels->IsActiveInHierarchy();
    const Rect labels = labelsShown ? Rect::Around(_Labels->WorldPosition(), _Labels->Size()).Grown(LabelGap) : Rect{};
    // It does not land on what is to be read or tapped: it moves just past the edge of what it would cover.
    std::vector<Rect> keepOff;
    std::erase_if(_KeepClear, [](const Clear& clear) { return !clear._Node; });
    for (const auto& [node, hidden] : _KeepClear)
        if (node->IsActiveInHierarchy() || (hidden && node->Parent() && node->Parent()->IsActiveInHierarchy()))
            keepOff.push_back(node->WorldBounds().Grown(LabelGap));
    if (labelsShown)
        keepOff.push_back(labels);
    // The reeling gold over the cat's head is kept clear while a blow has it shown; faded, it is not there.
    if (_GoldPlate && !onCat && _GoldPlate->IsActiveInHierarchy() && _GoldPlate->Parent()->Alpha() > 0)
        keepOff.push_back(_GoldPlate->WorldBounds().Grown(LabelGap));
    if (_Cat && !onCat && _Cat->IsActiveInHierarchy())
        keepOff.push_back(_Cat->WorldBounds().Grown(LabelGap));
    if (blow._Body)
        keepOff.push_back(blow._Body->Grown(LabelGap));
    if (_Raised)
        keepOff.push_back(Rect{RaisedButtons._Min + viewed, RaisedButtons._Max + viewed}.Grown(LabelGap));
    if (_GuideShown)
        keepOff.push_back(GuideToastMgr::Instance().Settled().Grown(LabelGap));
    // Nor does it make way onto the plates beside the open water, which the room alone does not keep it off.
    if (besidePlates)
        keepOff.push_back(Rect{{room._Min.x, room._Min.y}, {_RaisedPlatesEdge, _RaisedFloor}}.Grown(LabelGap));
    // Nor on another number in flight: they fly alike, so paths that keep apart keep the numbers apart all the way.
    const size_t fixed = keepOff.size();
    for (Node& other : _Transform.Numbers->Children())
        if (const DamageEffect* flying = other.Find<DamageEffect>(); flying && flying != &number && other.IsActive())
            keepOff.push_back(flying->Flight().Grown(NumberGap));
    const auto covered = [&](const Rect& flight, Vec2 start) {
        return CoveredArea({start + flight._Min, start + flight._Max}, keepOff);
    };
    // Where a flight of this box starts, as near the blow as it can while it keeps clear.
    const auto place = [&](const Rect& flight) {
        // The blow is moved inside as far as all the starts of a volley need, so that the numbers stay apart.
        const Rect starts{room._Min - flight._Min - spread._Min, room._Max - flight._Max - spread._Max};
        Vec2 start = Inside(starts, at) + offset;
        if (besidePlates && start.x + flight._Min.x < _RaisedPlatesEdge + LabelGap &&
            start.y + flight._Min.y < _RaisedFloor) {
            const float beside = _RaisedPlatesEdge + LabelGap - flight._Min.x;
            if (beside + flight._Max.x <= room._Max.x)
                start.x = beside;
            else
                start.y = _RaisedFloor - flight._Min.y;
        }
        // A number on a fish that swims near the pier would rise through the cat's name: the volley starts below
        // them, in the same order.
        if (labelsShown && Rect{start + flight._Min, start + flight._Max}.Overlaps(labels))
            start.y = std::max(starts._Min.y, labels._Min.y - flight._Max.y - spread._Max.y) + offset.y;
        // A move past one thing may bring it onto the next, as from the fish onto the name above it: it moves on
        // while that covers less.
        start += ShiftClear({start + flight._Min, start + flight._Max}, room, keepOff);
        for (int move = 1; move < ClearingMoves; ++move) {
            const Vec2 next = start + ShiftClear({start + flight._Min, start + flight._Max}, room, keepOff);
            if (covered(flight, next) >= covered(flight, start))
                break;
            start = next;
        }
        return start;
    };
    const Vec2 struck = at + offset;
    // Where its whole flight finds no clear room near the blow, as beside a large fish or one that the lifted view
    // brings under the panel's edge, it makes a short flight, which fits in less, if that covers less or, covering
    // as little, is seen nearer the blow: a whole flight moved aside drifts on away from it.
    const auto choose = [&] {
        const Rect flight = number.Show(blow._Type, blow._Damage, onCat);
        const Vec2 start = place(flight);
        if (onCat || (covered(flight, start) == 0 && Length(start - struck) <= FarFromBlow))
            return start;
        const Rect shortFlight = number.Show(blow._Type, blow._Damage, onCat, true);
        const Vec2 shortStart = place(shortFlight);
        const auto seenAway = [&](const Rect& box, Vec2 from) { return Length(from + box.Centre() - struck); };
        const float coveredShort = covered(shortFlight, shortStart), coveredWhole = covered(flight, start);
        if (coveredShort < coveredWhole ||
            (coveredShort == coveredWhole && seenAway(shortFlight, shortStart) < seenAway(flight, start)))
            return shortStart;
        number.Show(blow._Type, blow._Damage, onCat);
        return start;
    };
    Vec2 start = choose();
    // Where no place is clear of everything, what is to be read comes first: the numbers in flight that stand where
    // it would be clear of the rest land early and make room, rather than the new one lying on a plate or the fish.
    if (!onCat && keepOff.size() > fixed && covered(number.Flight(), start) > 0) {
        const std::vector<Rect> all = keepOff;
        keepOff.resize(fixed);
        if (const Vec2 clear = choose(); covered(number.Flight(), clear) == 0) {
            const Rect box{clear + number.Flight()._Min, clear + number.Flight()._Max};
            std::vector<Ref<DamageEffect>> inWay;
            for (Node& other : _Transform.Numbers->Children())
                if (DamageEffect* flying = other.Find<DamageEffect>();
                    flying && flying != &number && other.IsActive() && flying->Flight().Grown(NumberGap).Overlaps(box))
                    inWay.emplace_back(*flying);
            for (const Ref<DamageEffect>& flying : inWay)
                flying->Land();
            start = clear;
        } else {
            keepOff = all;
            start = choose();
        }
    }
    number.Launch(start, blow._Delay);
    return number;
}

void EffectMgr::ClearNumbers()
{
    _Unseen.clear();
    std::vector<Ref<DamageEffect>> flying;
    for (Node& child : _Transform.Numbers->Children())
        if (DamageEffect* number = child.Find<DamageEffect>(); number && child.IsActive())
            flying.emplace_back(*number);
    for (const Ref<DamageEffect>& number : flying)
        number->Land();
}

void EffectMgr::ShowRewards(bool shown)
{
    _Transform.Rewards->SetActive(shown);
}

void EffectMgr::CreateMissEffect(const Node& at, bool onCat, const std::optional<Rect>& body)
{
    CreateDamageEffect(DamageType::Damage, "[FFFF00]" + CSVMgr::GetString("Miss"), at, onCat, body);
}

void EffectMgr::CreateSkillEffect(Node& target, const std::string& key)
{
    if (!key.empty() && PrefsMgr::GetSkillEffect())
        PlayParticles("Stage/" + key, target);
}

void EffectMgr::CreateRillingGoldEffect(Node& at)
{
    PlayParticles("Stage/RillingGoldEffect", at);
}

void EffectMgr::KeepClear(Node& node, bool hidden)
{
    if (std::ranges::find(_KeepClear, Ref<Node>(node), &Clear::_Node) == _KeepClear.end())
        _KeepClear.push_back({node, hidden});
}

void EffectMgr::SetRaised(bool raised)
{
    // The fish rises with the view, further than the numbers in flight would: they would land on it and its bar.
    if (raised != _Raised)
        ClearNumbers();
    _Raised = raised;
}

void EffectMgr::AddReward(const Resource& reward)
{
    _RewardList.push_back(reward);
    if (!_CheckReward.IsRunning())
        _CheckReward = StartRoutine(CheckReward());
}

void EffectMgr::AddRewards(const std::vector<Resource>& rewards)
{
    for (const Resource& reward : rewards)
        AddReward(reward);
}

Routine EffectMgr::CheckReward()
{
    while (!_RewardList.empty()) {
        if (!ResourceMgr::_IsWorldMapOpen())
            CreateRewardEffect(_RewardList.front());
        _RewardList.pop_front();
        co_await Seconds(RewardPause);
    }
}

void EffectMgr::CreateRewardEffect(const Resource& reward)
{
    if (!PrefsMgr::GetRewardEffect())
        return;
    if (!IsDrawn()) {
        ForgetLanded();
        _UnseenRewards.push_back({reward, Time::Elapsed()});
        return;
    }
    ShowReward(reward);
}

RewardEffect& EffectMgr::ShowReward(const Resource& reward)
{
    RewardEffect& effect = Take(RewardPrefab, *_Transform.Rewards).Get<RewardEffect>();
    effect.Set(reward);
    return effect;
}

} // namespace wl
