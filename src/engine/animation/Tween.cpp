#include "engine/animation/Tween.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Widget.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(Tween);

namespace {

float Bounce(float t)
{
    return 1 - std::abs(std::cos(t * t * 2.5f * Pi)) * (1 - t) * (1 - t);
}

float Eased(TweenEase ease, float t)
{
    constexpr float overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
    case TweenEase::linear: return t;
    case TweenEase::in: return t * t;
    case TweenEase::out: return 1 - rest * rest;
    case TweenEase::inout: return t * t * (3 - 2 * t);
    case TweenEase::back: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    case TweenEase::bounce: return Bounce(t);
    // It holds its start until its time is up, then stands at its end: what is to be read never shows half-faded.
    case TweenEase::step: return t < 1 ? 0 : 1;
    }
    return t;
}

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <class T>
void ReadChannel(Attributes& attributes, std::string_view name, std::optional<std::pair<T, T>>& channel)
{
    std::string text;
    if (!attributes.Read(name, text))
        return;
    const std::string_view both = text;
    const size_t arrow = both.find('>');
    channel.emplace();
    if (arrow == std::string_view::npos || !ParseValue(Trimmed(both.substr(0, arrow)), channel->first) ||
        !ParseValue(Trimmed(both.substr(arrow + 1)), channel->second))
        attributes.Fail(std::string(name) + " is written \"from > to\"");
}

} // namespace

Tween::Tween()
{
    SetEnabled(false);
}

void Tween::Load(Attributes& attributes)
{
    ReadChannel(attributes, "move", _Move);
    ReadChannel(attributes, "turn", _Turn);
    ReadChannel(attributes, "zoom", _Zoom);
    ReadChannel(attributes, "fade", _Fade);
    ReadChannel(attributes, "tint", _Tint);
    attributes.Read("world", _World);
    attributes.Read("time", _Duration);
    attributes.Read("delay", _Delay);
    attributes.Read("ease", _Ease);
    attributes.Read("style", _Style);
    attributes.Read("at", _Progress);
    if (!GetNode().Parent())
        attributes.Fail("a tween belongs inside what it moves");
    if (attributes.Get("decor", false)) {
        if (_Style == TweenStyle::once)
            attributes.Fail("a tween played once may end something, so it is no decor");
        StepOnlyWhenDrawn(UpdatePhase);
    }
    GetNode().SetPlacement({._Width = 0, ._Height = 0, ._Float = true});
    SetEnabled(attributes.Get("play", _Style != TweenStyle::once));
    Apply();
}

void Tween::Play(bool forward)
{
    // A run that is under way goes on: told to play in every frame, it would otherwise never move.
    if (!IsPlaying() || _Forward != forward)
        _PlayFrame = Time::Frame();
    _Forward = forward;
    SetEnabled(true);
    Apply();
}

void Tween::ResetToBeginning()
{
    if (!_Forward && _Style == TweenStyle::once)
        SetEnabled(false); // It would find itself at the end of its way back, and report that.
    _Progress = _Waited = 0;
    Apply();
}

void Tween::JumpTo(float progress)
{
    SetEnabled(false);
    _Progress = progress;
    _Waited = 0;
    Apply();
}

void Tween::Restart()
{
    JumpTo(0);
    Play(true);
}

void Tween::Update()
{
    if (_PlayFrame == Time::Frame())
        return;
    if (_Forward && _Progress == 0 && _Waited < _Delay) {
        _Waited += Time::Delta();
        return;
    }
    Advance(Time::Delta());
    // An unnamed one that repeats only decorates; a run played once may move what the player taps or what code reads,
    // and code finds a named one.
    if (_Style == TweenStyle::once || IsDrawn() || !GetNode().Name().empty())
        Apply();
    else
        _Behind = true;
    if (AtEnd())
        ReportEnd();
}

void Tween::Skip(float seconds)
{
    if (!IsPlaying())
        return;
    // In frames as long as the last: the one that ends the wait passes by whole, as in `Update`.
    const float frame = Time::Delta() > 0 ? Time::Delta() : seconds;
    long frames = frame > 0 ? std::lround(seconds / frame) : 0;
    for (; frames > 0 && _Forward && _Progress == 0 && _Waited < _Delay; --frames)
        _Waited += frame;
    if (frames <= 0)
        return;
    Advance(static_cast<float>(frames) * frame);
    Apply();
    if (AtEnd())
        ReportEnd();
}

void Tween::ReportEnd()
{
    _Waited = 0;
    SetEnabled(false);
    if (const auto onFinished = _OnFinished) // The handler may replace itself.
        onFinished(*this);
}

void Tween::Advance(float seconds)
{
    const float step = _Duration > 0 ? seconds / _Duration : 1;
    _Progress += _Forward ? step : -step;
    if (_Style == TweenStyle::loop) {
        _Progress -= std::floor(_Progress);
    } else if (_Style == TweenStyle::pingpong && _Progress != Clamp01(_Progress)) {
        _Forward = !_Forward;
        _Progress = 2 * Clamp01(_Progress) - _Progress;
    }
    // Steps summed in floats fall short of an end by a hair, which would cost a run one frame more than its time.
    constexpr float Hair = 1e-5f;
    if (_Progress < Hair)
        _Progress = 0;
    else if (_Progress > 1 - Hair)
        _Progress = 1;
}

void Tween::CatchUp()
{
    if (_Behind)
        Apply();
}

void Tween::Apply()
{
    _Behind = false;
    Node& target = *GetNode().Parent();
    const float t = Eased(_Ease, _Progress);
    const auto at = [t](const auto& channel) { return Lerp(channel->first, channel->second, t); };
    if (_Move)
        _World ? target.SetWorldPosition(at(_Move)) : target.SetPosition(at(_Move));
    if (_Turn)
        target.SetRotation(at(_Turn));
    if (_Zoom)
        target.SetScale(at(_Zoom));
    if (_Fade)
        target.SetAlpha(Clamp01(at(_Fade)));
    if (_Tint && target.GetWidget())
        target.GetWidget()->SetColor(at(_Tint));
}

} // namespace wl
