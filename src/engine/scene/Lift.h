/// Raises a widget above everything around it for as long as the Lift lives, as a tutorial does: the widget is moved
/// under a holder, keeping its place and size, while a blank keeps its neighbours where they are.
#pragma once

#include "engine/scene/Node.h"

namespace wl {

class Lift {
public:
    Lift(Node& node, Node& holder);
    ~Lift();
    Lift(const Lift&) = delete;
    Lift& operator=(const Lift&) = delete;

private:
    Ref<Node> _Node;
    Ref<Node> _Blank;
};

} // namespace wl
