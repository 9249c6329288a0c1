/*
 * Simulates a rope by Verlet integration: a point stores no velocity, only its last two positions,
 * whose difference stands for it. `Step` first lets all points coast and fall, then repeats a pass
 * that pins the ends, restores the spacing and pushes points out of the boxes. Each correction
 * disturbs its neighbours, so the passes close in on a shape that suits all of them.
 */
#include "engine/animation/VerletChain.h"

#include "base/Log.h"

namespace wl {

namespace {

/// Points that are this close have no direction between them.
constexpr float SamePlace = 0.00001f;

} // namespace

VerletChain::VerletChain(const Settings& settings, Vec2 start) : _Settings(settings)
{
    if (settings._SegmentCount < 2)
        throw Error("A rope needs two points or more, not {}", settings._SegmentCount);
    for (int i = 0; i < settings._SegmentCount; ++i) {
        const Vec2 point = start - Vec2(0, static_cast<float>(i) * settings._SegmentLength);
        _Segments.push_back({point, point});
    }
}

void VerletChain::Step(float seconds, Vec2 start, std::optional<Vec2> end, std::span<const Rect> colliders)
{
    UpdateSegments(seconds);
    for (int pass = 0; pass < _Settings._ConstraintLoop; ++pass) {
        ApplyConstraint(start, end);
        for (const Rect& collider : colliders)
            AdjustCollision(collider);
    }
}

void VerletChain::UpdateSegments(float seconds)
{
    // Velocity is a distance per step, so gravity is multiplied by the time twice.
    const Vec2 fall = _Settings._Gravity * seconds * seconds;
    for (Segment& segment : _Segments) {
        const Vec2 velocity = segment._Position - segment._PreviousPos;
        segment._PreviousPos = segment._Position;
        segment._Position += fall + velocity;
    }
}

void VerletChain::ApplyConstraint(Vec2 start, std::optional<Vec2> end)
{
    _Segments.front()._Position = start;
    if (end)
        _Segments.back()._Position = *end;

    const size_t last = _Segments.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        Vec2& near = _Segments[i]._Position;
        Vec2& far = _Segments[i + 1]._Position;
        const Vec2 between = far - near;
        const float distance = Length(between);
        if (distance <= SamePlace)
            continue;
        // With a spacing of 0.1 and a distance of 0.2 the factor is -0.5, so the two points close
        // in by 0.1 between them.
        const Vec2 change = between * (_Settings._SegmentLength / distance - 1);
        const float farShare = i == 0 ? 1 : end && i + 1 == last ? 0 : 0.5f;
        near -= change * (1 - farShare);
        far += change * farShare;
    }
}

void VerletChain::AdjustCollision(const Rect& collider)
{
    // Grown by half the width, so that the rope's edge rests on the box and not its middle line.
    const Rect solid = collider.Grown(_Settings._Width / 2);
    for (Segment& segment : _Segments) {
        const Vec2 at = segment._Position;
        if (!solid.Contains(at))
            continue;
        const Vec2 exits[] = {{solid._Min.x, at.y}, {solid._Max.x, at.y}, {at.x, solid._Min.y}, {at.x, solid._Max.y}};
        const Vec2 nearest = std::ranges::min(exits, {}, [at](Vec2 exit) { return Distance(at, exit); });
        // Equal positions mean no velocity, so the point does not push on into the box.
        segment = {nearest, nearest};
    }
}

} // namespace wl
