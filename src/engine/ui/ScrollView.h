/// A window on one child that is longer than itself. It is dragged, flung or wheeled along one axis, springs back from
/// beyond its ends, and can be sent to a place.
#pragma once

#include "engine/scene/Widget.h"

namespace wl {

class ScrollView : public Widget {
public:
    /// How far the content has moved from its start: up, or to the left.
    float Offset() const { return _Offset; }
    /// Goes there at once and stops, also in the middle of a drag.
    void SetOffset(float offset);
    /// Glides there.
    void SpringTo(float offset) { _Target = Clamped(offset); }
    /// Where it is gliding to, or where it is.
    float SpringTarget() const { return _Target.value_or(_Offset); }
    float MaxOffset() const { return std::max(0.0f, ContentLength() - ViewLength()); }
    bool IsHorizontal() const { return _Axis == 0; }
    /// How much of what stands first in the window is scrolled out of it at the start: all that has gone, for one
    /// long child; a list of rows says how far its first row is cut, so that a row standing whole there is not faded.
    virtual float CutAtStart() const { return _Offset; }

    bool Clips() const override { return true; }
    bool TakesPointer() const override { return true; }
    bool Scrolls() const override { return _Draggable; }
    void PointerPress(const PointerEvent& event) override;
    void PointerDrag(const PointerEvent& event) override;
    void PointerRelease(const PointerEvent& event) override;
    void Wheel(int sign) override;

protected:
    /// `horizontal`; `drag` (false leaves the moving to code); `snap`, a length of which it comes to rest on multiples.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void Update() override;

    virtual float ContentLength() const { return _Content->Size()[_Axis]; }
    /// The nearest offset at which it may rest.
    virtual float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    virtual void OnScrolled() {}
    float ViewLength() const { return GetNode().Size()[_Axis]; }

    Ref<Node> _Content;
    int _Axis = 1;
    float _Snap = 0;

private:
    void MoveTo(float offset);

    bool _Draggable = true;
    float _Offset = 0;
    float _Velocity = 0;
    std::optional<float> _Target;
    bool _Held = false;
    float _Dragged = 0; ///< In this frame.
};

} // namespace wl
