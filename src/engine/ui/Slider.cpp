/*
 * The track's progress bar holds the value; drags write to it, and the thumb is placed from it
 * late in each frame.
 */
#include "engine/ui/Slider.h"

#include "engine/layout/Layout.h"
#include "engine/ui/ProgressBar.h"

namespace wl {

WL_ELEMENT(Slider);

void Slider::Bind(Layout& layout)
{
    _Track = layout["Track"];
    _Thumb = layout["Thumb"];
}

void Slider::SetValue(double value)
{
    _Track->SetValue(value);
}

float Slider::Value() const
{
    return _Track->Value();
}

void Slider::PointerDrag(const PointerEvent& event)
{
    const Node& track = _Track->GetNode();
    const float before = Value();
    // The track's middle is 0: with a travel of 160, a pointer at 40 gives 0.75.
    SetValue(track.WorldTransform().Inverse().Apply(event._World).x / Travel() + 0.5f);
    // Compared after clamping, so dragging on past an end reports nothing.
    if (Value() != before && _OnChange)
        _OnChange(Value());
}

void Slider::LateUpdate()
{
    _Thumb->SetPosition({(Value() - 0.5f) * Travel(), 0});
}

float Slider::Travel() const
{
    const float track = _Track->GetNode().Size().x;
    const float thumb = _Thumb->Size().x;
    // A thumb as wide as the track would leave no travel to divide by.
    return thumb < track ? track - thumb : track;
}

} // namespace wl
