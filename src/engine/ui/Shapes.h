/// Widgets that are drawn without a picture.
#pragma once

#include "engine/scene/Widget.h"

namespace wl {

/// A plain rectangle in `color`, or a gradient from that down to `to`. With `clip` it cuts what it holds to its box.
/// Without a colour it draws nothing, which with `block` makes an invisible cover.
class Box : public Widget {
public:
    void Draw(Canvas& canvas, const DrawState& state) override;
    bool Clips() const override { return _Clips; }

private:
    void Load(Attributes& attributes) override;

    std::optional<Color> _Bottom;
    /// A gradient that fades in downwards keeps its opaque end as the widget's colour, since the view skips what is
    /// tinted clear; this is then its faint top.
    std::optional<Color> _Top;
    bool _Clips = false;
};

/// A line through `points` of its node's space, `thickness` wide.
class Polyline : public Widget {
public:
    std::vector<Vec2> _Points;
    float _Thickness = 4;

    void Draw(Canvas& canvas, const DrawState& state) override;

protected:
    void Load(Attributes& attributes) override;
};

} // namespace wl
