/// An orthographic view, from its node's place, of a range of layers. It is off while its node is inactive; what it
/// would show is then neither drawn nor hit, but lives on. Layers that no camera claims lie flat on the screen.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The camera that claims a layer, one that is on if there is a choice; null for a screen layer.
    static const Camera* OfLayer(int layer);

    bool IsOn() const { return IsEnabled() && GetNode().IsActiveInHierarchy(); }
    void SetLayers(int first, int last);
    /// Half of the height that it sees, in world units.
    float HalfHeight() const { return _HalfHeight; }
    void SetHalfHeight(float halfHeight) { _HalfHeight = halfHeight; }

    /// From the world to the screen.
    Affine Projection() const;
    Vec2 WorldToScreen(Vec2 point) const { return Projection().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return Projection().Inverse().Apply(point); }

private:
    /// `first` and `last` layer, `halfHeight`.
    void Load(Attributes& attributes) override;

    int _First = 0;
    int _Last = -1;
    float _HalfHeight = ScreenHeight / 2;
};

} // namespace wl
