/// A rope as a chain of points that fall, keep their spacing and rest on boxes.
#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace wl {

class VerletChain {
public:
    struct Settings {
        int _SegmentCount = 15; ///< Points; at least two.
        int _ConstraintLoop = 15;
        float _SegmentLength = 0.1f;
        float _Width = 0.1f;
        Vec2 _Gravity{0, -9.81f};
    };

    struct Segment {
        Vec2 _PreviousPos, _Position;
    };

    /// It hangs straight down from `start`.
    VerletChain(const Settings& settings, Vec2 start);

    /// Without an `end`, the last point is free.
    void Step(float seconds, Vec2 start, std::optional<Vec2> end, std::span<const Rect> colliders = {});
    const std::vector<Segment>& Segments() const { return _Segments; }

private:
    void UpdateSegments(float seconds);
    void ApplyConstraint(Vec2 start, std::optional<Vec2> end);
    void AdjustCollision(const Rect& collider);

    Settings _Settings;
    std::vector<Segment> _Segments;
};

} // namespace wl
