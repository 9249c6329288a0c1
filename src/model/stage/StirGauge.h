// How well the star pot is stirred: fast, wide strokes fill it, and it drains by itself.
#pragma once

#include "engine/Math.h"

namespace wl {

class StirGauge {
public:
    /// A piece has been picked up: the swept box starts anew, from the origin.
    void CheckReset() { _Swept = {}; }
    /// The piece has been dragged to `position` by a stroke of that length.
    void Check(Vec2 position, float stroke);
    /// One frame's loss.
    void Drain();

    float GetValue() const { return _Value; }
    bool IsFull() const { return _Value >= 1; }

private:
    Rect _Swept;
    float _Value = 0;
};

} // namespace wl
