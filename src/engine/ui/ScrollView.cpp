/*
 * Keeps one offset along the axis and places the content by it. Pointer and wheel events move the
 * content at once or set a target, and Update carries on from there each frame: it measures the
 * speed while held, then glides to a target, or else lets the fling run out. All moves end in
 * MoveTo, so that OnScrolled hears of each.
 */
#include "engine/ui/ScrollView.h"

#include "engine/layout/Attributes.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(ScrollView);

namespace {

constexpr float Friction = 4;        ///< A fling slows by e to this power each second.
constexpr float SpringStrength = 14; ///< And so does the distance to a target shrink.
constexpr float RestSpeed = 20;
constexpr float OverdragGive = 0.4f; ///< How much of a drag beyond an end it follows.
constexpr float WheelStep = 140;

} // namespace

void ScrollView::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    _Axis = attributes.Get("horizontal", false) ? 0 : 1;
    attributes.Read("drag", _Draggable);
    attributes.Read("snap", _Snap);
}

// Pins the content at the start and across the axis and leaves its far end free, so that its
// length stays its own. The node needs a first child.
void ScrollView::Bind(Layout&)
{
    _Content = GetNode().Child(0);
    Placement placement = _Content->GetPlacement();
    placement._Left = placement._Top = 0;
    (IsHorizontal() ? placement._Bottom : placement._Right) = 0;
    _Content->SetPlacement(placement);
}

void ScrollView::MoveTo(float offset)
{
    _Offset = offset;
    _Content->SetPosition(IsHorizontal() ? Vec2(-offset, 0) : Vec2(0, offset));
    OnScrolled();
}

// Clears speed and target first, or the next Update would carry the content away again.
void ScrollView::SetOffset(float offset)
{
    _Velocity = 0;
    _Target.reset();
    MoveTo(offset);
}

void ScrollView::PointerPress(const PointerEvent&)
{
    if (!_Draggable)
        return;
    _Held = true;
    _Dragged = 0;
    SetOffset(_Offset);
}

void ScrollView::PointerDrag(const PointerEvent& event)
{
    if (!_Held)
        return;
    const float step = IsHorizontal() ? -event._Delta.x : event._Delta.y;
    const float wanted = _Offset + step;
    // Only the part of the step within the ends counts in full. With an end at 100, a step of 30
    // from 90 gives 10 inside and 20 * 0.4 = 8 beyond, so 108.
    const float inside = Clamped(wanted) - Clamped(_Offset);
    _Dragged += step;
    MoveTo(_Offset + inside + (step - inside) * OverdragGive);
}

void ScrollView::PointerRelease(const PointerEvent&)
{
    if (std::exchange(_Held, false) && _Snap > 0) {
        // A fling that slows at this rate coasts speed / Friction further. Held to half a snap, it
        // reaches the neighbouring stop at most: with a snap of 200, from 210 at speed 2000, 500
        // is cut to 100 and 310 rounds to 400.
        const float fling = std::clamp(_Velocity / Friction, -_Snap / 2, _Snap / 2);
        SpringTo(std::round((_Offset + fling) / _Snap) * _Snap);
    }
}

void ScrollView::Wheel(int sign)
{
    // Counts from the target, so that quick turns of the wheel add up.
    SpringTo(SpringTarget() - float(sign) * (_Snap > 0 ? _Snap : WheelStep));
}

void ScrollView::Update()
{
    const float seconds = Time::UnscaledDelta();
    if (_Held) {
        // Averaging with the last speed lets a pause before release wear the fling down: 800, 400,
        // 200.
        _Velocity = Lerp(_Velocity, std::exchange(_Dragged, 0) / seconds, 0.5f);
        return;
    }
    if (!_Target && _Offset != 0 && Clamped(_Offset) != _Offset)
        _Target = Clamped(_Offset);
    if (_Target) {
        // The exponential makes the glide the same at any frame rate; the last half unit is
        // jumped, which also clears the target.
        const float next = Lerp(*_Target, _Offset, std::exp(-SpringStrength * seconds));
        _Velocity = 0;
        std::abs(next - *_Target) < 0.5f ? SetOffset(*_Target) : MoveTo(next);
    } else if (std::abs(_Velocity) > RestSpeed) {
        _Velocity *= std::exp(-Friction * seconds);
        MoveTo(_Offset + _Velocity * seconds);
    }
}

} // namespace wl
