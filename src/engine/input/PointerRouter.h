/// Follows the one pointer that presses widgets from its press to its release, and tells the widgets.
#pragma once

#include "engine/scene/Widget.h"

namespace wl {

class PointerRouter {
public:
    void Press(Node& root, Vec2 point);
    void Drag(Node& root, Vec2 point);
    /// Without a root to test the hit in, there is no click.
    void Release(Node* root, Vec2 point);
    static void Wheel(Node& root, Vec2 point, int sign);

private:
    void HandToList();

    Ref<Widget> _Pressed;
    Ref<Widget> _Over;
    Vec2 _Start{0, 0};
    Vec2 _Last{0, 0};
    bool _Dragging = false;
};

} // namespace wl
