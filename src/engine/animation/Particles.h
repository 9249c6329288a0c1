/// Plays an effect round its node. It goes by the scaled clock alone, so it ends on time even while hidden or undrawn.
///
///     <Particles effect="Stage/splash"/>
///     <Particles effect="Boss/wake" play="true"/>     starts anew whenever it is shown
#pragma once

#include "engine/scene/Widget.h"

#include <deque>

namespace wl {

class Effect;

class Particles : public Widget {
public:
    /// On a new child of `parent`, named after the effect, and already playing.
    static Particles& Create(Node& parent, std::string_view effect);

    /// Starts from the beginning; particles of an earlier playing vanish.
    void Play();
    /// Emits no more, and lets the living particles run out.
    void Stop();
    /// Ends at once.
    void Clear() { _StartTime.reset(); }
    /// From `Play` until the last particle is gone.
    bool IsPlaying() const;

    void Draw(Canvas& canvas, const DrawState& state) override;
    std::optional<Vec2> NaturalSize(std::optional<float>) const override { return Vec2(0, 0); }

private:
    struct Waypoint {
        double _Time = 0;
        Vec2 _World;
    };

    void Load(Attributes& attributes) override;
    void OnEnable() override;

    double PlayTime() const;
    void RecordPath();
    Vec2 WorldPositionAt(double time) const;

    const Effect* _Effect = nullptr;
    bool _PlaysWhenShown = false;
    std::optional<double> _StartTime;
    double _StopTime = 0;
    uint32_t _Seed = 0;
    std::deque<Waypoint> _Path; ///< Where it has lately been, for effects that leave a trail.
};

} // namespace wl
