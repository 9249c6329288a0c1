/*
 * Plays a rig's animations and draws the result. `Play` and `Advance` set the clocks and empty
 * `_Posed`; the next call that needs a bone fills it again through `PosedBones`. There the keyed
 * offsets, eased over from the earlier animation, gain the ambient ones and the rest pose, and
 * each bone is then carried by its parent. `Draw` goes through the slots with those bones, turning
 * skin and look into pictures.
 */
#include "engine/animation/Puppet.h"

#include "engine/render/Canvas.h"
#include "engine/render/Picture.h"

#include <array>

namespace wl {
namespace {

constexpr int RibsPerBone = 4;
constexpr int LinePoints = 17;

// Tracks on the same bone pile up. One with a delay of 0.2 is sampled at 0.3 when `time` is 0.5,
// so it trails an undelayed one.
void AddTracks(const Rig::Animation& animation, float time, std::vector<Pose>& pose)
{
    for (const Rig::Track& track : animation._Tracks)
        pose[track._Bone].Add(track._Curves.At(time - track._Delay));
}

/// A smooth path through the joints; `along` counts in joints.
Vec2 PointOnChain(const std::vector<Vec2>& joints, float along)
{
    const int last = static_cast<int>(joints.size()) - 1;
    // Takes two joints at least. The end belongs to the last stretch: with three joints, 2 gives i
    // = 1 and t = 1. 2.01 runs on a little past the last joint, from which `DrawStrip` gets the
    // heading of its last rib.
    const int i = std::clamp(static_cast<int>(along), 0, last - 1);
    const Vec2 from = joints[i], to = joints[i + 1];
    const Vec2 leaving = i > 0 ? (to - joints[i - 1]) / 2.0f : to - from;
    const Vec2 arriving = i + 1 < last ? (joints[i + 2] - from) / 2.0f : to - from;
    const float t = along - static_cast<float>(i), rest = 1 - t;
    // A cubic Hermite curve. It meets both joints, and an inner joint has the same tangent on
    // either side, so the path has no kink there.
    return Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest);
}

} // namespace

Puppet::Puppet(const Rig& rig) : _Rig(&rig), _Skin(&rig.Skins().front()) {}

void Puppet::Play(std::string_view animation, bool loop, float speed)
{
    const Rig::Animation& next = _Rig->GetAnimation(animation);
    // Must come before the fields below change, as it reads the old animation and time. A mix
    // still under way is part of that pose, so a quick second `Play` doesn't jump.
    _MixFrom = _Animation && next._Mix > 0 ? AnimatedPose() : std::vector<Pose>();
    _Animation = &next;
    _Loop = loop;
    _Speed = speed > 0 ? speed : 0;
    _Complete = false;
    _Time = 0;
    _NextEvent = 0;
    ++_PlayCount;
    _Posed.clear();
}

std::string_view Puppet::GetAnimation() const
{
    return _Animation ? std::string_view(_Animation->_Name) : std::string_view();
}

void Puppet::Advance(float seconds, const std::function<void(std::string_view)>& onEvent)
{
    _AmbientTime += seconds;
    _Posed.clear();
    if (!_Animation)
        return;

    const Rig::Animation& animation = *_Animation;
    _Time += seconds * _Speed;
    if (_Time >= animation._Mix)
        _MixFrom.clear();

    // A count, unlike the animation's address, also shows that a handler has started the same
    // animation over.
    const int playCount = _PlayCount;
    while (_NextEvent < animation._Events.size() && animation._Events[_NextEvent]._Time <= _Time) {
        const Rig::Event& event = animation._Events[_NextEvent++];
        if (onEvent)
            onEvent(event._Name);
        if (_PlayCount != playCount)
            return;
    }
    if (_Time < animation._Length)
        return;
    _Complete = true;
    // A loop keeps what it overran: length 2 and time 2.3 go on from 0.3. An event at 0.1 is then
    // reported by the next `Advance`.
    _Time = _Loop ? std::fmod(_Time, animation._Length) : animation._Length;
    if (_Loop)
        _NextEvent = 0;
}

std::vector<Pose> Puppet::AnimatedPose() const
{
    std::vector<Pose> pose(_Rig->Bones().size());
    if (_Animation)
        AddTracks(*_Animation, _Time, pose);
    // `_MixFrom` is filled only when an animation plays and its mix is above 0, so the pointer is
    // set and the divisor isn't 0 whenever this loop runs.
    for (size_t i = 0; i < _MixFrom.size(); ++i)
        pose[i] = Pose::Blend(_MixFrom[i], pose[i], _Time / _Animation->_Mix);
    return pose;
}

const std::vector<Puppet::PosedBone>& Puppet::PosedBones() const
{
    if (!_Posed.empty())
        return _Posed;

    std::vector<Pose> pose = AnimatedPose();
    for (const Rig::Animation& ambient : _Rig->Ambient())
        AddTracks(ambient, static_cast<float>(std::fmod(_AmbientTime, ambient._Length)), pose);

    for (size_t i = 0; i < pose.size(); ++i) {
        const Rig::Bone& bone = _Rig->Bones()[i];
        const PosedBone parent = bone._Parent == Rig::NoBone ? PosedBone() : _Posed[bone._Parent];
        pose[i].Add(bone._Rest);
        Affine transform = pose[i].Transform();
        if (bone._Upright)
            transform._Origin = parent._Transform.Apply(transform._Origin);
        else
            transform = parent._Transform * transform;
        _Posed.push_back({transform, parent._Alpha * pose[i]._Alpha});
    }
    return _Posed;
}

const Affine& Puppet::GetBone(int bone) const
{
    return PosedBones().at(bone)._Transform;
}

std::string_view Puppet::LookOf(int slot) const
{
    std::string_view look = _Rig->Slots()[slot]._Look;
    // Swaps are in order of time, so the last one to pass the test is the latest: with swaps at 0
    // and 0.5, time 0.6 shows the second.
    if (_Animation)
        for (const Rig::Swap& swap : _Animation->_Swaps)
            if (swap._Slot == slot && swap._Time <= _Time)
                look = swap._Look;
    return look;
}

void Puppet::Draw(Canvas& canvas, const Affine& transform, Color tint) const
{
    for (int i = 0; i < std::ssize(_Rig->Slots()); ++i) {
        const Rig::Slot& slot = _Rig->Slots()[i];
        const PosedBone& bone = PosedBones()[slot._Bones.back()];
        const Color color = tint * slot._Color * Color().WithAlpha(bone._Alpha * slot._Offset._Alpha);
        if (color.a <= 0)
            continue;
        switch (slot._Kind) {
        case Rig::Slot::Kind::Strip: DrawStrip(canvas, slot, transform, color); break;
        case Rig::Slot::Kind::Line: DrawLine(canvas, slot, transform, color); break;
        case Rig::Slot::Kind::Picture:
            const Picture& picture = *Pictures::Get(Rig::PictureOf(slot, *_Skin, LookOf(i)));
            canvas.DrawPicture(picture, picture.NaturalRect(), transform * bone._Transform * slot._Offset.Transform(),
                               {._Tint = color});
        }
    }
}

void Puppet::DrawStrip(Canvas& canvas, const Rig::Slot& slot, const Affine& transform, Color tint) const
{
    const Picture& picture = *Pictures::Get(Rig::PictureOf(slot, *_Skin, slot._Look));
    const Rect natural = picture.NaturalRect();
    std::vector<Vec2> joints;
    joints.reserve(slot._Bones.size());
    for (int bone : slot._Bones)
        joints.push_back(GetBone(bone)._Origin);

    const float thickness = Length(GetBone(slot._Bones.front())._Y);
    // Three joints give 8 steps and 9 ribs, the last exactly on the end.
    const int steps = (static_cast<int>(joints.size()) - 1) * RibsPerBone;
    std::vector<StripRib> ribs;
    for (int step = 0; step <= steps; ++step) {
        constexpr float Nudge = 0.01f;
        const float along = static_cast<float>(step) / RibsPerBone;
        const Vec2 point = PointOnChain(joints, along);
        const Vec2 heading = Normalized(PointOnChain(joints, along + Nudge) - point);
        const Vec2 up = Vec2(-heading.y, heading.x) * thickness;
        ribs.push_back({point + up * natural._Min.y, point + up * natural._Max.y,
                        static_cast<float>(step) / static_cast<float>(steps)});
    }
    canvas.DrawStrip(picture, ribs, transform, {._Tint = tint});
}

void Puppet::DrawLine(Canvas& canvas, const Rig::Slot& slot, const Affine& transform, Color tint) const
{
    const Vec2 from = GetBone(slot._Bones[0])._Origin;
    const Vec2 bow = GetBone(slot._Bones[1])._Origin;
    const Vec2 to = GetBone(slot._Bones[2])._Origin;
    std::array<Vec2, LinePoints> points;
    for (int i = 0; i < LinePoints; ++i) {
        const float t = static_cast<float>(i) / (LinePoints - 1);
        // `bow` is an offset, not a point to pass through: its factor is 0 at both ends, 0.75 at a
        // quarter and 1 in the middle, so the middle moves by all of it.
        points[i] = Lerp(from, to, t) + bow * (4 * t * (1 - t));
    }
    canvas.DrawPolyline(points, slot._Width, transform, tint);
}

} // namespace wl
