/*
 * Plays a clip by sampling its tracks at the time since `Play` and writing the result to the
 * nodes. `Play` puts back what the previous clip changed, records the new nodes as they stand,
 * then applies the first moment. After that `LateUpdate` recomputes everything from the clock, so
 * no error builds up from frame to frame.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/Log.h"
#include "engine/animation/Animations.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Widget.h"
#include "engine/time/Time.h"

namespace wl {
namespace {

Pose PoseOf(const Node& node)
{
    return {node.Position(), node.Rotation(), node.Scale(), node.Alpha()};
}

void SetPose(Node& node, const Pose& pose)
{
    node.SetPosition(pose._Position);
    node.SetRotation(pose._Rotation);
    node.SetScale(pose._Scale);
    node.SetAlpha(pose._Alpha);
}

void Apply(const Clip::Track& track, float time, Node& node)
{
    SetPose(node, track._Curves.At(time, PoseOf(node)));
    if (track._Blend)
        node.GetWidget()->SetColor(track.ColorAt(time));
    if (track._Active)
        node.SetActive(track._Active->At(time) > 0);
}

} // namespace

WL_ELEMENT(ClipPlayer);

void ClipPlayer::Load(Attributes& attributes)
{
    attributes.Read("clip", _ClipWhenShown);
}

void ClipPlayer::OnEnable()
{
    if (!_ClipWhenShown.empty())
        Play(_ClipWhenShown);
}

void ClipPlayer::Play(std::string_view clip)
{
    // The lookup comes first, so an unknown name throws while the old clip is still untouched.
    // Restoring comes before casting, or the old clip's poses would be recorded as the nodes' own.
    const Clip& next = Animations::GetClip(clip);
    RestoreActors();
    for (const Clip::Track& track : next._Tracks)
        _Actors.push_back(Cast(track, clip));
    // Set only once every track has found its node: if `Cast` throws, `_Clip` is still null and
    // nothing plays.
    _Clip = &next;
    _StartTime = Time::Elapsed();
    _Settled = false;
    LateUpdate();
}

bool ClipPlayer::IsPlaying() const
{
    return _Clip && (_Clip->_Loop || Time::Elapsed() - _StartTime < _Clip->_Length);
}

ClipPlayer::Actor ClipPlayer::Cast(const Clip::Track& track, std::string_view clip) const
{
    // The first node of that name that `ForEach` visits wins.
    Node* found = nullptr;
    GetNode().ForEach([&](Node& node) {
        if (!found && node.Name() == track._Node)
            found = &node;
    });
    if (!found)
        throw Error("clip \"{}\" moves \"{}\", which is not below {}", clip, track._Node, GetNode().Path());
    if (track._Blend && !found->GetWidget())
        throw Error("clip \"{}\" colours {}, which draws nothing", clip, found->Path());
    return {found, &track, PoseOf(*found), track._Blend ? found->GetWidget()->GetColor() : Color(), found->IsActive()};
}

void ClipPlayer::RestoreActors()
{
    _Clip = nullptr;
    // Colour and visibility go back only where the track keyed them, so changes made by others to
    // the rest survive. Nodes destroyed meanwhile are skipped.
    for (const Actor& actor : std::exchange(_Actors, {})) {
        Node* node = actor._Node.Get();
        if (!node)
            continue;
        SetPose(*node, actor._Pose);
        if (actor._Track->_Blend)
            node->GetWidget()->SetColor(actor._Color);
        if (actor._Track->_Active)
            node->SetActive(actor._Active);
    }
}

void ClipPlayer::LateUpdate()
{
    if (!_Clip || _Settled)
        return;
    // Decided before the time is taken, so that a clip of length 2 seen at 2.01 ends exactly on 2,
    // where the remainder would show 0.01. A looping clip never settles.
    _Settled = !IsPlaying();
    const double length = _Clip->_Length;
    const auto time = static_cast<float>(_Settled ? length : std::fmod(Time::Elapsed() - _StartTime, length));
    // A delayed track is sampled at an earlier time, even below 0, where keyed curves hold their
    // first value.
    for (const Actor& actor : _Actors)
        if (actor._Node)
            Apply(*actor._Track, time - actor._Track->_Delay, *actor._Node);
}

} // namespace wl
