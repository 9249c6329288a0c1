/// A picture in a box. A nine-slice picture fills the box; any other keeps its shape inside it, unless told to stretch.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Widget.h"

namespace wl {

class Sprite : public Widget {
public:
    /// By name, as in "btn_buy" or "Item/Gold". "Empty", "None", "Transparent" and "" draw nothing.
    void SetSprite(std::string_view name);
    /// Null draws nothing.
    void SetPicture(const Picture* picture);
    const Picture* GetPicture() const;

    /// How much of it is shown, from 0 to 1.
    void SetFillAmount(float amount) { _Paint._FillAmount = Clamp01(amount); }
    void SetGrey(bool grey) { _Paint._Grey = grey; }
    /// Draws only the picture's shape, in the widget's colour.
    void SetSilhouette(bool silhouette) { _Paint._Silhouette = silhouette; }
    void SetFlip(bool horizontal, bool vertical = false);
    /// Gives the node the picture's own size.
    void SetNaturalSize();

    void Draw(Canvas& canvas, const DrawState& state) override;
    std::optional<Vec2> NaturalSize(std::optional<float> width) const override;

protected:
    /// `sprite`, `stretch`, `pivot` (the picture's pivot lies on the node), `flipX`, `flipY`, `grey`, `silhouette`,
    /// `additive`, `wipe` (right, left, up, down, clockwise, anticlockwise: how a fill amount grows) and `amount`.
    void Load(Attributes& attributes) override;

private:
    // A name is looked up when the picture is first needed: a layout may be built before its bundle has come.
    mutable std::string _Unresolved;
    mutable const Picture* _Picture = nullptr;
    Paint _Paint;
    bool _Stretch = false;
    bool _Pivot = false;
};

} // namespace wl
