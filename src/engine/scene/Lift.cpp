#include "engine/scene/Lift.h"

namespace wl {

Lift::Lift(Node& node, Node& holder) : _Node(node)
{
    const Vec2 place = node.ScreenPosition();
    const Vec2 size = node.Size();
    _Blank = node.Parent()->AddChild();
    _Blank->SetPlacement(node.GetPlacement());
    _Blank->SetSize(size);
    _Blank->SetSiblingIndex(node.SiblingIndex());

    node._Pinned = true;
    node.Reattach(holder);
    node._Slot = holder.WorldTransform().Inverse().Apply(place) - node._Position;
}

Lift::~Lift()
{
    if (_Node && _Blank) {
        _Node->_Pinned = false;
        _Node->Reattach(*_Blank->Parent());
        _Node->SetSiblingIndex(_Blank->SiblingIndex());
    }
    // The widget's screen may be gone, or the holder with the widget in it.
    if (_Blank)
        _Blank->Destroy();
    else if (_Node)
        _Node->Destroy();
}

} // namespace wl
