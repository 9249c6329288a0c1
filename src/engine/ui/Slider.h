/// A value from 0 to 1 that the player drags. It takes the pointer over its whole box, and drives the progress bar
/// "Track" and the node "Thumb" that it holds.
#pragma once

#include "engine/scene/Widget.h"

namespace wl {

class ProgressBar;

class Slider : public Widget {
public:
    /// Reports nothing.
    void SetValue(double value);
    float Value() const;

    /// Called when the player has moved it.
    std::function<void(float)> _OnChange;

    bool TakesPointer() const override { return true; }
    bool KeepsDrag() const override { return true; }
    void PointerPress(const PointerEvent& event) override { PointerDrag(event); }
    void PointerDrag(const PointerEvent& event) override;

private:
    void Bind(Layout& layout) override;
    void LateUpdate() override;
    /// How far the thumb's middle moves from end to end: it stays within the track, so that its ends are the slider's.
    float Travel() const;

    Ref<ProgressBar> _Track;
    Ref<Node> _Thumb;
};

} // namespace wl
