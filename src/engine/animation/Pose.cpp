/*
 * Reads poses and their curves from XML, then blends, offsets and samples them.
 */
#include "engine/animation/Pose.h"

#include "engine/storage/Xml.h"

namespace wl {

Pose Pose::Read(const XmlElement& element)
{
    return {{element.Number("x", 0), element.Number("y", 0)},
            element.Number("rotation", 0),
            element.Pair("scale", {1, 1}),
            element.Number("alpha", 1)};
}

Pose Pose::Blend(const Pose& from, const Pose& to, float t)
{
    // The short way round, or a crank that has made a full turn would wind back.
    const float turn = std::remainder(to._Rotation - from._Rotation, 360.0f);
    // From 350 to 10 degrees the turn is 20, so halfway stands at 360 and the end at 370: the same
    // angle as 10, but not the same number.
    return {Lerp(from._Position, to._Position, t), from._Rotation + turn * t, Lerp(from._Scale, to._Scale, t),
            Lerp(from._Alpha, to._Alpha, t)};
}

void Pose::Add(const Pose& offset)
{
    _Position += offset._Position;
    _Rotation += offset._Rotation;
    _Scale *= offset._Scale;
    _Alpha *= offset._Alpha;
}

PoseCurves PoseCurves::Read(const XmlElement& element)
{
    // With scale and scaleX both given, x follows scaleX and y follows scale; with scale alone,
    // both axes read the same curve.
    const auto scale = [&](std::string_view axis) { return Curve::Read(element, element.Find(axis) ? axis : "scale"); };
    return {Curve::Read(element, "x"), Curve::Read(element, "y"), Curve::Read(element, "rotation"),
            scale("scaleX"),           scale("scaleY"),           Curve::Read(element, "alpha")};
}

// `pose` is a copy to write into. Left at its default, a number without a curve changes nothing
// when the result goes to `Add`.
Pose PoseCurves::At(float time, Pose pose) const
{
    const auto sample = [time](const std::optional<Curve>& curve, float& value) {
        if (curve)
            value = curve->At(time);
    };
    sample(_X, pose._Position.x);
    sample(_Y, pose._Position.y);
    sample(_Rotation, pose._Rotation);
    sample(_ScaleX, pose._Scale.x);
    sample(_ScaleY, pose._Scale.y);
    sample(_Alpha, pose._Alpha);
    return pose;
}

} // namespace wl
