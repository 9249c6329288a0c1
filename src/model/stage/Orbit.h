// The ellipse round the star map's centre on which a star travels clockwise, through the point where it was placed.
#pragma once

#include "engine/Math.h"

namespace wl {

class Orbit {
public:
    explicit Orbit(Vec2 placed);

    Vec2 HalfAxes() const { return {_A, _B}; }
    /// Where a star that is at `position` is one frame later.
    Vec2 Step(Vec2 position) const;

private:
    Vec2 MoveX(Vec2 position) const;
    Vec2 MoveY(Vec2 position) const;

    float _A, _B;
};

} // namespace wl
