/*
 * Fills by 0.01 for each fast stroke once the box swept since the last reset is at least 300 wide
 * and high, and drains by 0.0005 a frame, so 20 frames undo one stroke.
 */
#include "model/stage/StirGauge.h"

namespace wl {
namespace {

constexpr float LeastSweep = 300;
constexpr float SlowStroke = 30;
constexpr float GainPerStroke = 0.01f;
constexpr float LossPerFrame = 0.0005f;

} // namespace

void StirGauge::Check(Vec2 position, float stroke)
{
    // Slow strokes widen the box too, though they earn nothing.
    _Swept = _Swept.Union({position, position});
    if (stroke <= SlowStroke || _Swept.Width() < LeastSweep || _Swept.Height() < LeastSweep)
        return;
    _Value = Clamp01(_Value + GainPerStroke);
}

void StirGauge::Drain()
{
    _Value = Clamp01(_Value - LossPerFrame);
}

} // namespace wl
