/// Tells what a tapped thing is and how much of it the player owns, on the side of it that faces the screen's centre.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Resource;

class ToolTipMgr : public Popup<ToolTipMgr> {
public:
    /// `position` is where the tapped picture is on the screen.
    void Show(Vec2 position, const Resource& resource);
    /// A whole handler: clicks, and shows the tip beside a widget.
    static void ShowAt(const Node& widget, const Resource& resource);
    void Click_Close() override;
    /// Keeps the bubble off `node` while that shows: it opens on the thing's other side where it would meet it there.
    static void KeepClear(Node& node);
    /// Whether the open bubble lies over `node`, which is then best left out rather than shown as a stub beside it.
    static bool Covers(const Node& node);

private:
    void Bind(Layout& layout) override;
    void Place(Vec2 position);

    struct {
        Ref<Label> Name, Description, Quantity;
    } _Label;
    Ref<Sprite> _Tail, _Picture;
    Ref<Node> _Bubble;
    static inline std::vector<Ref<Node>> _KeepClear;
};

} // namespace wl
