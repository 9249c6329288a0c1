/// The three clocks: wall time, scaled frame time and the fixed step.
#pragma once

#include <cstdint>

namespace wl {

class Clock;

class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    /// The device's clock, as it was handed to the engine.
    static const Clock& WallClock();

    /// The scaled seconds that this frame covers.
    static float Delta() { return _Unscaled * _FrameScale; }
    static float UnscaledDelta() { return _Unscaled; }
    /// Scaled seconds since the engine started.
    static double Elapsed() { return _Elapsed; }
    static double UnscaledElapsed() { return _UnscaledElapsed; }
    static int64_t Frame() { return _Frame; }

    /// A new scale holds from the next frame on.
    static void SetScale(float scale) { _Scale = scale; }
    static float Scale() { return _Scale; }

private:
    friend class Engine;
    static void Reset(const Clock* clock);
    static void BeginFrame(float seconds, bool paused);

    static inline const Clock* _Clock = nullptr;
    static inline float _Scale = 1;
    static inline float _FrameScale = 1;
    static inline float _Unscaled = 0;
    static inline double _Elapsed = 0;
    static inline double _UnscaledElapsed = 0;
    static inline int64_t _Frame = 0;
};

} // namespace wl
