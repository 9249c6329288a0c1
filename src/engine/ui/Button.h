/// Anything that can be pressed: a sprite, perhaps an empty one, that sinks under the pointer with all that it holds.
/// Layouts call it `Pressable`, and leave the name `Button` to their templates.
#pragma once

#include "engine/ui/Sprite.h"

namespace wl {

class Button : public Sprite {
public:
    /// A disabled button (`SetEnabled`) still swallows presses.
    Action _OnPress, _OnRelease, _OnClick;
    /// With a drag handler, it keeps its drags even inside a list.
    std::function<void(const PointerEvent&)> _OnDrag, _OnDragOver;

    bool IsPressed() const { return _Pressed; }

    bool TakesPointer() const override { return true; }
    bool KeepsDrag() const override { return bool(_OnDrag); }
    void PointerPress(const PointerEvent& event) override;
    void PointerRelease(const PointerEvent& event) override;
    void PointerClick(const PointerEvent& event) override;
    void PointerDrag(const PointerEvent& event) override;
    void PointerDragOver(const PointerEvent& event) override;

protected:
    /// A sprite's, and `sink`: its scale while pressed.
    void Load(Attributes& attributes) override;

private:
    float _Sink = 0.94f;
    bool _Pressed = false;
};

} // namespace wl
