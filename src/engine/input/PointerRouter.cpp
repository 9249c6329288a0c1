/*
 * Turns the pointer's screen points into events for widgets. `Press` picks the target, `Drag`
 * keeps reporting to it even when the pointer has left it, and `Release` clicks it only if the
 * pointer is over it again. A press that wanders too far may pass to the scrolling list around its
 * target.
 */
#include "engine/input/PointerRouter.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/View.h"

namespace wl {
namespace {

/// How far a press may wander before a list takes it for a drag.
constexpr float DragThreshold = 14;

void Send(Widget& widget, void (Widget::*handler)(const PointerEvent&), Vec2 point, Vec2 delta = {0, 0})
{
    const Camera* camera = Camera::OfLayer(widget.GetNode().Layer());
    // The point is converted by the camera of the widget's own layer, but the delta stays in
    // screen units.
    Guarded([&] { (widget.*handler)({point, camera ? camera->ScreenToWorld(point) : point, delta}); });
}

Widget* ListenerAt(Node& root, Vec2 point)
{
    Widget* widget = View(root).HitTest(point);
    return widget && widget->GetNode().IsInteractive() ? widget : nullptr;
}

Widget* ListAround(const Widget& widget)
{
    for (const Node* node = &widget.GetNode(); node; node = node->Parent())
        if (node->GetWidget() && node->GetWidget()->Scrolls())
            return node->GetWidget();
    return nullptr;
}

} // namespace

void PointerRouter::Press(Node& root, Vec2 point)
{
    _Start = _Last = point;
    _Dragging = false;
    _Pressed = _Over = ListenerAt(root, point);
    // A press beside the keyboard's owner, even on nothing, takes the keyboard away.
    if (Input::KeyboardOwner() != _Pressed.Get())
        Input::ReleaseKeyboard();
    if (_Pressed)
        Send(*_Pressed, &Widget::PointerPress, point);
}

void PointerRouter::Drag(Node& root, Vec2 point)
{
    if (point == _Last)
        return;
    // Comes before `_Last` moves on, so the list is pressed at the old point and then gets this
    // whole step as its first drag.
    if (!_Dragging && Distance(_Start, point) > DragThreshold)
        HandToList();
    const Vec2 delta = point - std::exchange(_Last, point);
    if (_Pressed && _Pressed->GetNode().IsActiveInHierarchy() && _Pressed->GetNode().IsInteractive())
        Send(*_Pressed, &Widget::PointerDrag, point, delta);

    Widget* over = ListenerAt(root, point);
    // `_Over` is updated in any case, but only a newly entered widget other than the pressed one
    // is told.
    if (std::exchange(_Over, over).Get() != over && over && over != _Pressed.Get())
        Send(*over, &Widget::PointerDragOver, point, delta);
}

void PointerRouter::HandToList()
{
    // Set even if no list is found, so the search is made once per press.
    _Dragging = true;
    Widget* list = _Pressed && !_Pressed->KeepsDrag() ? ListAround(*_Pressed) : nullptr;
    if (!list || list == _Pressed.Get())
        return;
    Send(*std::exchange(_Pressed, list), &Widget::PointerRelease, _Last);
    Send(*list, &Widget::PointerPress, _Last);
}

void PointerRouter::Release(Node* root, Vec2 point)
{
    // Cleared before any handler runs; the local reference is tested again below, since the
    // release may have ended the widget.
    const Ref<Widget> pressed = std::exchange(_Pressed, {});
    if (pressed)
        Send(*pressed, &Widget::PointerRelease, point);
    if (pressed && root && ListenerAt(*root, point) == pressed.Get())
        Send(*pressed, &Widget::PointerClick, point);
}

void PointerRouter::Wheel(Node& root, Vec2 point, int sign)
{
    if (const Widget* widget = ListenerAt(root, point))
        if (Widget* list = ListAround(*widget))
            list->Wheel(sign);
}

} // namespace wl
