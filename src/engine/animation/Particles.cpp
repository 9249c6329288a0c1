/*
 * Ties an effect to a node and to the scaled clock. `Play` fixes the seed and the start, `Stop`
 * sets the time after which nothing more is born, and `Draw` hands both to the effect. For effects
 * with trails, drawing also records the node's path, from which the place of each birth is read
 * back.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/Animations.h"
#include "engine/animation/Effect.h"
#include "engine/layout/Attributes.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(Particles);

Particles& Particles::Create(Node& parent, std::string_view effect)
{
    auto node = std::make_unique<Node>(std::string(effect));
    Particles& particles = node->Add<Particles>();
    // Sets directly what `Load` would take from the layout.
    particles._Effect = &Animations::GetEffect(effect);
    particles.Play();
    parent.AddChild(std::move(node));
    return particles;
}

void Particles::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    _Effect = &Animations::GetEffect(attributes.Require<std::string>("effect"));
    attributes.Read("play", _PlaysWhenShown);
}

void Particles::OnEnable()
{
    if (_PlaysWhenShown)
        Play();
}

void Particles::Play()
{
    static uint32_t plays = 0;
    // Counts plays across the whole program, so each play looks different from the one before.
    _Seed = ++plays;
    _StartTime = Time::Elapsed();
    _StopTime = Effect::Never;
    // Play time starts again from 0, so the old waypoints would no longer be in order.
    _Path.clear();
}

void Particles::Stop()
{
    // The minimum keeps the earliest stop, so a second call can't prolong the effect. Before the
    // first `Play` this does nothing.
    if (_StartTime)
        _StopTime = std::min(_StopTime, PlayTime());
}

bool Particles::IsPlaying() const
{
    // `_StartTime` is tested first because `PlayTime` needs it to be set.
    return _StartTime && PlayTime() < _Effect->EndTime(_StopTime);
}

double Particles::PlayTime() const
{
    return Time::Elapsed() - *_StartTime;
}

void Particles::Draw(Canvas& canvas, const DrawState& state)
{
    if (!IsPlaying())
        return;
    Effect::Run run{PlayTime(), _StopTime, _Seed};
    if (_Effect->TrailLife() > 0) {
        // Must come before the effect is drawn, as `WorldPositionAt` needs at least one waypoint.
        RecordPath();
        run._OriginAt = [this, toLocal = GetNode().WorldTransform().Inverse()](double time) {
            return toLocal.Apply(WorldPositionAt(time));
        };
    }
    _Effect->Draw(canvas, run, state._Transform, state._Tint);
}

void Particles::RecordPath()
{
    const double now = PlayTime();
    // A second draw at the same time adds nothing, so times strictly rise and the interpolation
    // never divides by zero.
    if (_Path.empty() || _Path.back()._Time < now)
        _Path.push_back({now, GetNode().WorldPosition()});
    // Keeps one waypoint older than the longest trail, to interpolate from. With a trail life of 2
    // at time 10, waypoints at 7, 7.9 and 8.1 lose only the first.
    while (_Path.size() > 1 && _Path[1]._Time < now - _Effect->TrailLife())
        _Path.pop_front();
}

Vec2 Particles::WorldPositionAt(double time) const
{
    // Times outside the recorded path take its nearest end.
    const auto next = std::ranges::upper_bound(_Path, time, {}, &Waypoint::_Time);
    if (next == _Path.begin())
        return next->_World;
    const Waypoint& last = next[-1];
    if (next == _Path.end())
        return last._World;
    return Lerp(last._World, next->_World, static_cast<float>((time - last._Time) / (next->_Time - last._Time)));
}

} // namespace wl
