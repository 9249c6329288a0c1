#include "engine/ui/ScrollFade.h"

#include "engine/layout/Attributes.h"
#include "engine/ui/ScrollView.h"

namespace wl {

WL_ELEMENT(ScrollFade);

namespace {

WL_ENUM(Edge, head, foot)

} // namespace

void ScrollFade::Load(Attributes& attributes)
{
    _Head = attributes.Get("edge", Edge::foot) == Edge::head;
}

ScrollView* ScrollFade::List() const
{
    const Node* parent = GetNode().Parent();
    if (!parent)
        return nullptr;
    for (const Node& sibling : parent->Children())
        if (ScrollView* list = sibling.Find<ScrollView>(); list && sibling.IsActive())
            return list;
    return nullptr;
}

void ScrollFade::Follow()
{
    const ScrollView* list = List();
    float beyond = 0;
    if (list)
        beyond = _Head ? list->CutAtStart() : list->MaxOffset() - list->Offset();
    // Over the fade's own length it comes in, so that it never jumps as a list is scrolled to its end.
    const float length = GetNode().Size()[list && list->IsHorizontal() ? 0 : 1];
    GetNode().SetAlpha(length > 0 ? std::clamp(beyond / length, 0.0f, 1.0f) : float(beyond > 0));
}

} // namespace wl
