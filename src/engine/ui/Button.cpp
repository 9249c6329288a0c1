/*
 * Turns pointer events into calls of whichever handlers are set. An enabled press marks the button
 * and scales its node by `_Sink`; the release puts the scale back to 1, and `_OnDrag` is called
 * only between the two.
 */
#include "engine/ui/Button.h"

#include "engine/layout/Attributes.h"

namespace wl {

WL_ELEMENT_AS(Button, "Pressable");

namespace {

/// Takes a copy, since a handler may replace itself.
template <class Handler, class... Args>
void Call(Handler handler, const Args&... args)
{
    if (handler)
        handler(args...);
}

} // namespace

void Button::Load(Attributes& attributes)
{
    Sprite::Load(attributes);
    attributes.Read("sink", _Sink);
}

void Button::PointerPress(const PointerEvent&)
{
    if (!IsEnabled())
        return;
    _Pressed = true;
    GetNode().SetEmphasis(_Sink);
    Call(_OnPress);
}

void Button::PointerRelease(const PointerEvent&)
{
    GetNode().SetEmphasis(1);
    // Cleared before the handler runs, which thus finds `IsPressed` false. A button disabled while
    // held still reports its release.
    if (std::exchange(_Pressed, false))
        Call(_OnRelease);
}

void Button::PointerClick(const PointerEvent&)
{
    if (IsEnabled())
        Call(_OnClick);
}

void Button::PointerDrag(const PointerEvent& event)
{
    if (_Pressed)
        Call(_OnDrag, event);
}

void Button::PointerDragOver(const PointerEvent& event)
{
    if (IsEnabled())
        Call(_OnDragOver, event);
}

} // namespace wl
