/*
 * Each frame moves the particle effects to the touches that have just begun or moved, and starts
 * those not already playing.
 */
#include "scenes/core/parts/TouchEffect.h"

#include "engine/animation/Particles.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"

namespace wl {

WL_ELEMENT(TouchEffect);

void TouchEffect::Bind(Layout& layout)
{
    _Touch = layout.All("Finger");
}

void TouchEffect::Update()
{
    // A quick tap may come down and go up within one frame.
    if (Input::WentDown()) {
        _Touch.front()->SetPosition(Input::Position());
        _Touch.front()->Play();
    }
    const std::span<const Touch> touches = Input::Touches();
    // Touches pair with effects by their place in the list; with two effects, a third touch is
    // ignored.
    for (size_t i = 0; i < std::min(touches.size(), _Touch.size()); ++i) {
        if (touches[i]._Phase != TouchPhase::Began && touches[i]._Phase != TouchPhase::Moved)
            continue;
        _Touch[i]->SetPosition(touches[i]._Position);
        if (!_Touch[i]->IsPlaying())
            _Touch[i]->Play();
    }
}

} // namespace wl
