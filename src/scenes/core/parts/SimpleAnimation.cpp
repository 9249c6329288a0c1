/*
 * `Load` reads the sequence, `Awake` puts up the first frame, and a routine then steps `_Cut` and
 * builds each picture's name from it.
 */
#include "scenes/core/parts/SimpleAnimation.h"

#include "engine/layout/Attributes.h"
#include "engine/ui/Sprite.h"

namespace wl {

WL_ELEMENT(SimpleAnimation);

void SimpleAnimation::Load(Attributes& attributes)
{
    _Sprite = GetNode().Get<Sprite>();
    _AnimationName = attributes.Require<std::string>("frames");
    attributes.Read("first", _AnimationStart);
    attributes.Read("last", _AnimationEnd);
    attributes.Read("period", _AnimationSpeed);
    attributes.Read("loop", _Loop);
    attributes.Read("play", _PlayOnAwake);
}

void SimpleAnimation::OnEnable()
{
    if (_PlayOnAwake)
        Play();
}

void SimpleAnimation::Play()
{
    // Without this a second call would leave two routines stepping the same `_Cut`.
    StopAllRoutines();
    StartRoutine(Animation());
}

void SimpleAnimation::Stop()
{
    StopAllRoutines();
    ShowCut(_AnimationStart);
}

void SimpleAnimation::SetSprite(std::string_view name)
{
    _Sprite->SetSprite(name);
}

void SimpleAnimation::ShowCut(int cut)
{
    _Cut = cut;
    SetSprite(_AnimationName + std::to_string(cut));
}

Routine SimpleAnimation::Animation()
{
    // With frames 0 to 3, a run from 0 shows 1, 2, 3 and 0, then ends; at 0.1 seconds a frame that
    // takes 0.4 seconds.
    do {
        co_await Seconds(_AnimationSpeed);
        ShowCut(_Cut < _AnimationEnd ? _Cut + 1 : _AnimationStart);
    } while (_Loop || _Cut != _AnimationStart);
    if (_OnFinished)
        _OnFinished();
}

} // namespace wl
