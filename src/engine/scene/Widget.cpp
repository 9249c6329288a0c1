/*
 * Reads a widget's colour and its press-blocking flag from its attributes.
 */
#include "engine/scene/Widget.h"

#include "engine/layout/Attributes.h"

namespace wl {

void Widget::Load(Attributes& attributes)
{
    attributes.Read("color", _Color);
    attributes.Read("block", _Blocks);
}

} // namespace wl
