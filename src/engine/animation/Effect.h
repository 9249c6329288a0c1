/// A particle effect as content/effects describes it. No particle is stored or stepped: each one's path follows from
/// its number and its age, so an effect that nobody sees costs nothing and none draws on the game's random source.
#pragma once

#include "engine/animation/Pose.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace wl {

class Canvas;

class Effect {
public:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    /// One playing of an effect.
    struct Run {
        double _Time = 0;
        double _StopTime = Never; ///< No particle is born after it.
        uint32_t _Seed = 0;
        /// Where the effect was at an earlier time, seen from where it is now. Without it, trails move with the effect.
        std::function<Vec2(double)> _OriginAt = {};
    };

    /// Throws, with the file and line, on anything malformed.
    explicit Effect(const XmlElement& element);

    /// The time by which a run that is stopped at `stopTime` has lost its last particle; `Never` for an endless one.
    double EndTime(double stopTime = Never) const;
    /// How long a particle that stays behind may live; 0 if none does.
    float TrailLife() const;
    std::set<std::string> PictureNames() const;

    void Draw(Canvas& canvas, const Run& run, const Affine& transform, Color tint = {}) const;

private:
    /// Where an attribute takes "least most", each particle draws its own value; such a range is kept as x and y.
    struct Emitter {
        enum class Kind {
            Burst,   ///< `_Count` particles, all at once.
            Stream,  ///< `_Rate` particles a second, for `_Duration`.
            Fixture, ///< `_Count` particles that never die; their curves count seconds, each from a phase of its own.
        };

        Kind _Kind = Kind::Burst;
        std::vector<std::string> _Pictures;
        std::vector<Color> _Colors;
        int _Count = 1;
        float _Rate = 0;
        float _Delay = 0;
        double _Duration = Never;
        Vec2 _At, _Area, _Gravity, _Squash;
        Vec2 _Life, _Radius, _Angle, _Speed, _Size, _Tilt, _Spin, _Orbit, _Sway;
        float _Drag = 0;
        PoseCurves _Curves; ///< Over a particle's life, from 0 to 1.
        bool _Aligned = false;
        bool _Additive = false;
        bool _Trail = false;
        bool _Warm = false; ///< It has been streaming since long before the run began.
    };

    struct Particle {
        uint64_t _Seed = 0;
        int64_t _Number = 0;
        double _Birth = 0;
    };

    static Emitter ReadEmitter(const XmlElement& element);
    static void DrawParticle(Canvas& canvas, const Emitter& emitter, const Particle& particle, const Run& run,
                             const Affine& transform, Color tint);

    std::vector<Emitter> _Emitters;
};

} // namespace wl
