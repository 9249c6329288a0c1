#include "engine/scene/View.h"

#include "base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"

namespace wl {

View::View(Node& root)
{
    _Items.reserve(512);
    Collect(root, {});
    std::ranges::stable_sort(_Items, {}, &Item::_Layer);
}

void View::Collect(Node& node, Inherited state)
{
    if (node._Layer) {
        const Camera* camera = Camera::OfLayer(*node._Layer);
        state._Layer = *node._Layer;
        state._Seen = !camera || camera->IsOn();
        state._Projection = camera ? camera->Projection() : Affine();
    }
    state._World = state._World * node.PlacedTransform();
    state._Alpha *= node._Alpha;
    // What fades is drawn piece by piece: a picture of it would have to keep colours finer than its pixels hold.
    if (node._Still && !state._Still && state._Alpha >= 1)
        state._Still = &node;

    if (Widget* widget = node._Widget; widget && state._Seen) {
        const Color color = widget->GetColor();
        const DrawState draw{state._Projection * state._World, Rect::Around({0, 0}, node._Size),
                             color.WithAlpha(Clamp01(color.a * state._Alpha))};
        _Items.push_back({widget, draw, state._Clip, state._Layer, state._Still});
        if (widget->Clips())
            state._Clip = state._Clip.Intersection(_Items.back().ScreenBox());
    }
    if (!node._Arranged)
        Arranger::ArrangeChildren(node);
    for (Node& child : node.Children())
        if (child._Active)
            Collect(child, state);
}

void View::Draw(Canvas& canvas) const
{
    Rect clip = Rect::Screen();
    canvas.PushClip(clip);
    // A still node's widgets of one layer stand together in the list, and are a group; each widget is a piece of it.
    const Node* group = nullptr; // the still node whose group is open, if one is
    int groupLayer = 0;
    for (const Item& item : _Items) {
        if (item._Still != group || (group && item._Layer != groupLayer)) {
            if (group)
                canvas.EndGroup();
            group = item._Still;
            groupLayer = item._Layer;
            if (group)
                canvas.BeginGroup(std::uint64_t(std::uintptr_t(group)) * 31 + std::uint64_t(groupLayer));
        }
        if (item._State._Tint.a <= 0 || item._Clip.IsEmpty())
            continue;
        if (item._Clip != clip) {
            clip = item._Clip;
            canvas.PopClip();
            canvas.PushClip(clip);
        }
        if (group)
            canvas.BeginPiece();
        Guarded([&] { item._Widget->Draw(canvas, item._State); });
    }
    if (group)
        canvas.EndGroup();
    canvas.PopClip();
}

Widget* View::HitTest(Vec2 point) const
{
    for (const Item& item : _Items | std::views::reverse)
        if (item._Widget->TakesPointer() && item._Clip.Contains(point) && item.ScreenBox().Contains(point) &&
            item._State._Box.Contains(item._State._Transform.Inverse().Apply(point)))
            return item._Widget;
    return nullptr;
}

} // namespace wl
