/*
 * Hands plain colours and points to the canvas, with each node's transform and tint.
 */
#include "engine/ui/Shapes.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Canvas.h"

namespace wl {

WL_ELEMENT(Box);
WL_ELEMENT(Polyline);

void Box::Load(Attributes& attributes)
{
    // Set before the base reads its attributes, so that a box given no colour stays clear.
    _Color.a = 0;
    Widget::Load(attributes);
    attributes.Read("to", _Bottom);
    attributes.Read("clip", _Clips);
    // Swaps the ends when the lower one is more opaque; Draw then takes the tint for the bottom.
    if (_Bottom && _Bottom->a > _Color.a) {
        _Top = _Color;
        _Color = *_Bottom;
        _Bottom.reset();
    }
}

void Box::Draw(Canvas& canvas, const DrawState& state)
{
    if (_Top) {
        // Dividing by the widget's own alpha leaves the fade from outside: a top of 0.2 under a
        // tint of 0.5 and a colour of 1 is drawn at 0.1.
        const Color top = _Top->WithAlpha(_Top->a * state._Tint.a / _Color.a);
        return canvas.DrawGradient(state._Box, state._Transform, top, state._Tint);
    }
    if (!_Bottom)
        return canvas.DrawRect(state._Box, state._Transform, state._Tint);
    const Color bottom = _Bottom->WithAlpha(_Bottom->a * state._Tint.a / _Color.a);
    canvas.DrawGradient(state._Box, state._Transform, state._Tint, bottom);
}

void Polyline::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    attributes.Read("points", _Points);
    attributes.Read("thickness", _Thickness);
}

void Polyline::Draw(Canvas& canvas, const DrawState& state)
{
    if (_Points.size() > 1)
        canvas.DrawPolyline(_Points, _Thickness, state._Transform, state._Tint);
}

} // namespace wl
