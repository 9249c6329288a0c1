#include "scenes/stage/minigames/TimingMgr.h"

#include "engine/Random.h"
#include "engine/layout/LayoutLibrary.h"
#include "model/stage/MiniGameRules.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(TimingMgr);
WL_ELEMENT(TimingItem);

namespace {

constexpr float RipeScale = 1.1f;
/// Targets of one mission stand this far apart where the grid has room, so that none lies on another.
constexpr float TargetsApart = 135;
/// Half a target, and a gap.
constexpr float TargetReach = 68;

} // namespace

void TimingItem::Bind(Layout& layout)
{
    _Ring = layout["Ring"];
    _Glow = layout["Glow"];
    layout["Shrink"].As<Tween>()._OnFinished = [](Tween&) { TimingMgr::Instance().FailMission(); };
    // The press is judged rather than the click, which would come a moment late.
    layout.OnPress(".", [this] { OnPress(); });
}

bool TimingItem::IsRipe() const
{
    return _Ring->Scale().x <= RipeScale;
}

void TimingItem::Update()
{
    _Glow->SetActive(IsRipe());
}

void TimingItem::OnPress()
{
    if (IsRipe())
        TimingMgr::Instance().SuccessMission(*this);
    else
        TimingMgr::Instance().FailMission();
}

void TimingMgr::SetMission()
{
    StartRoutine(PlaceRings());
}

Routine TimingMgr::PlaceRings()
{
    const std::vector<Vec2> points =
        MiniGameRules::DrawPoints(MiniGameRules::TimingGrid, _Tasks, TargetsApart, KeepOff(TargetReach));
    for (const Vec2 point : points) {
        CreateNode(point);
        co_await Seconds(RandomPause());
    }
}

void TimingMgr::CreateNode(Vec2 position)
{
    Node& ring = Instantiate("Boss/TimingItem", *_Board);
    ring.SetPosition(position);
    ring.SetSiblingIndex(0); // Where two overlap, the one that is due first lies on top.
    _TimingItem.emplace_back(ring.Get<TimingItem>());
    // The numbers keep off the target and off the ring that closes on it, however wide it still is.
    EffectMgr::Instance().KeepClear(ring);
    EffectMgr::Instance().KeepClear(_TimingItem.back()->Ring());
}

void TimingMgr::SuccessMission(TimingItem& item)
{
    PlayClick();
    CreateEffect("TimingSuccessEffect", item.Position());
    std::erase(_TimingItem, Ref<TimingItem>(item));
    item.GetNode().Destroy();
    CompleteTask();
}

void TimingMgr::ShowFailure()
{
    for (const Ref<TimingItem>& ring : _TimingItem)
        CreateHeartFailEffect(ring->Position());
}

void TimingMgr::ClearMission()
{
    _Board->DestroyChildren();
    _TimingItem.clear();
}

} // namespace wl
