#include "scenes/stage/combat/Rope.h"

#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(Rope);

namespace {

/// Enough for a line hung afresh to have come to rest.
constexpr int SettlingSteps = 60;

} // namespace

void Rope::Load(Attributes& attributes)
{
    Polyline::Load(attributes);
    attributes.Read("segments", _Settings._SegmentCount);
    attributes.Read("passes", _Settings._ConstraintLoop);
    attributes.Read("segmentLength", _Settings._SegmentLength);
    attributes.Read("gravity", _Settings._Gravity);
    _Settings._Width = _Thickness;
}

void Rope::Bind(Layout& layout)
{
    _Ripples = layout["Ripples"];
    _ColliderNodes = layout.Named("Collider");
}

void Rope::SetEnds(Node& start, Node& end)
{
    _StartTransform = start;
    _EndTransform = end;
}

void Rope::Start()
{
    _Chain.emplace(_Settings, _StartTransform->WorldPosition());
    for (const Node* collider : _ColliderNodes)
        _Colliders.push_back(Rect::Around(collider->WorldPosition(), collider->Size()));
}

void Rope::FixedUpdate()
{
    // Only the picture shows the line; a drawn frame hangs it afresh.
    if (!IsDrawn()) {
        _Behind = true;
        return;
    }
    _Behind = false;
    _Chain->Step(Time::FixedDelta, _StartTransform->WorldPosition(), _EndTransform->WorldPosition(), _Colliders);
}

void Rope::CatchUp()
{
    if (!_Behind)
        return;
    // From the same start each time, so that it ends the same way each time that it is asked.
    _Chain.emplace(_Settings, _StartTransform->WorldPosition());
    for (int step = 0; step < SettlingSteps; ++step)
        _Chain->Step(Time::FixedDelta, _StartTransform->WorldPosition(), _EndTransform->WorldPosition(), _Colliders);
}

void Rope::Draw(Canvas& canvas, const DrawState& state)
{
    if (!_Chain)
        return;
    // Its ends have moved since the last fixed step, and each point goes along with the nearer one.
    const auto& segments = _Chain->Segments();
    const Vec2 startShift = _StartTransform->WorldPosition() - segments.front()._Position;
    const Vec2 endShift = _EndTransform->WorldPosition() - segments.back()._Position;
    const Affine toLocal = GetNode().WorldTransform().Inverse();
    _Points.clear();
    for (const VerletChain::Segment& segment : segments) {
        const float along = static_cast<float>(_Points.size()) / static_cast<float>(segments.size() - 1);
        _Points.push_back(toLocal.Apply(segment._Position + Lerp(startShift, endShift, along)));
    }
    PlaceRipples();
    Polyline::Draw(canvas, state);
}

void Rope::PlaceRipples()
{
    const float surface = _Ripples->Position().y;
    const auto above =
        std::ranges::adjacent_find(_Points, [surface](Vec2 a, Vec2 b) { return a.y >= surface && b.y < surface; });
    _Ripples->SetAlpha(above != _Points.end() ? 1 : 0);
    if (above == _Points.end())
        return;
    const Vec2 below = *std::next(above);
    _Ripples->SetPosition({Lerp(above->x, below.x, (above->y - surface) / (above->y - below.y)), surface});
}

} // namespace wl
