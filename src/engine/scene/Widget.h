/// A component that draws its node or takes the pointer over its node's box. A node has one at most.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Canvas;

struct DrawState {
    Affine _Transform; ///< From the node to the screen.
    Rect _Box;         ///< The node's box, around its origin.
    Color _Tint;       ///< The widget's colour, faded by its node and all above.
};

struct PointerEvent {
    Vec2 _Screen{0, 0};
    Vec2 _World{0, 0}; ///< Through the widget's own camera.
    Vec2 _Delta{0, 0}; ///< On the screen, since the last event.
};

class Widget : public Component {
public:
    Color GetColor() const { return _Color; }
    virtual void SetColor(Color color) { _Color = color; }

    virtual void Draw(Canvas&, const DrawState&) {}
    /// The size that its content asks for, at a given width if that is settled. Without one it fills its parent.
    virtual std::optional<Vec2> NaturalSize(std::optional<float> /*width*/) const { return std::nullopt; }
    /// Whether it can do with less than its natural width.
    virtual bool CanShrink() const { return false; }
    /// The least width at which its content still reads on one line: its natural width, unless it can shrink.
    virtual std::optional<float> LeastWidth() const
    {
        const std::optional<Vec2> size = NaturalSize(std::nullopt);
        return size ? std::optional(size->x) : std::nullopt;
    }
    /// Whether what lies below it in the tree is cut to its box.
    virtual bool Clips() const { return false; }

    /// Whether a press over its box ends here, even when nothing is drawn.
    virtual bool TakesPointer() const { return _Blocks; }
    virtual void PointerPress(const PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then.
    virtual void PointerRelease(const PointerEvent&) {}
    /// Follows the release, if that came over the widget and no list was dragged.
    virtual void PointerClick(const PointerEvent&) {}
    virtual void PointerDrag(const PointerEvent&) {}
    /// A pointer that was pressed elsewhere has come over it.
    virtual void PointerDragOver(const PointerEvent&) {}
    /// Whether it keeps a drag to itself, rather than hand it to a list around it.
    virtual bool KeepsDrag() const { return false; }
    /// Whether it is such a list.
    virtual bool Scrolls() const { return false; }
    virtual void Wheel(int /*sign*/) {}

protected:
    /// `color`; `block`, to swallow presses.
    void Load(Attributes& attributes) override;

    Color _Color;
    bool _Blocks = false;

private:
    Widget* AsWidget() final { return this; }
};

} // namespace wl
