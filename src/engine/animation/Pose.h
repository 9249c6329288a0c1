/// Where a bone, a particle or a keyed node stands, and the curves that move it.
#pragma once

#include "engine/Math.h"
#include "engine/animation/Curve.h"

#include <optional>

namespace wl {

struct Pose {
    Vec2 _Position{0, 0};
    float _Rotation = 0;
    Vec2 _Scale{1, 1};
    float _Alpha = 1;

    /// From the attributes x, y, rotation, scale (one number or two) and alpha.
    static Pose Read(const XmlElement& element);
    static Pose Blend(const Pose& from, const Pose& to, float t);

    /// Positions and rotations add up; scales and alphas multiply.
    void Add(const Pose& offset);
    Affine Transform() const { return Affine::From(_Position, _Rotation, _Scale); }
};

/// A curve for any of a pose's numbers.
struct PoseCurves {
    static constexpr std::string_view Attributes = "x y rotation scale scaleX scaleY alpha";

    std::optional<Curve> _X, _Y, _Rotation, _ScaleX, _ScaleY, _Alpha;

    /// "scale" stands for whichever of "scaleX" and "scaleY" is absent.
    static PoseCurves Read(const XmlElement& element);

    /// The numbers that have no curve are those of `pose`.
    Pose At(float time, Pose pose = {}) const;
};

} // namespace wl
